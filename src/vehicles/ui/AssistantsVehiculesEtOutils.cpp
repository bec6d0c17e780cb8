#include "AssistantsVehiculesEtOutils.h"

#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Log.h"
#include "FormatNombre.h"
#include "SauvegardesBinaireGenerique.h"

#include <exception>

namespace
{
// Stored fields only: the run-time state and the wizard flag of the active object stay its own.
template <class T>
void CopierEnregistrement(T& actif, const T& enregistre)
{
    const bool modifier = actif.Modifier();
    const double cap = actif.CapRadian();
    actif = enregistre;
    actif.Modifier(modifier);
    actif.CapRadian(cap);
}

bool EnregistrerVehicule(Vehicule& v, bool nouveau)
{
    try
    {
        if (nouveau)
        {
            v.indexVehicule = CanvasVehicule::GetVehicule(false);
            SauvegardesBinaireGenerique::SauvegardeObjet(v, Vehicule::Dossier, Vehicule::NomListe, false);
        }
        else
            SauvegardesBinaireGenerique::ModifierObjetBinaire(v.indexVehicule, v, Vehicule::Dossier, Vehicule::NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Vehicules] Enregistrement du véhicule impossible : ") + e.what());
        CanvasVehicule::GetVehicule(true);
        return false;
    }
    const int n = CanvasVehicule::GetVehicule(true);
    const int ligne = nouveau ? n - 1 : v.indexVehicule;
    auto& actif = CanvasVehicule::vehiculeActif;
    std::shared_ptr<Vehicule> affiche;
    if (!nouveau && actif && actif->indexVehicule == v.indexVehicule)
    {
        CopierEnregistrement(*actif, v);
        affiche = actif;
    }
    else if (ligne >= 0 && ligne < static_cast<int>(CanvasVehicule::Lignes().size()))
        affiche = CanvasVehicule::Lignes()[static_cast<std::size_t>(ligne)].vehicule;
    else
        affiche = std::make_shared<Vehicule>(v);
    CanvasVehicule::SelectVehiculeEnSurbrillance(ligne, true);
    CanvasVehicule::AfficherInfosVehicule(affiche);
    return true;
}

bool EnregistrerOutil(Outil& o, bool nouveau, int page)
{
    try
    {
        if (nouveau)
        {
            o.indexOutil = CanvasOutils::GetOutil(false);
            SauvegardesBinaireGenerique::SauvegardeObjet(o, Outil::Dossier, Outil::NomListe, false);
        }
        else
            SauvegardesBinaireGenerique::ModifierObjetBinaire(o.indexOutil, o, Outil::Dossier, Outil::NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Outils] Enregistrement de l'outil impossible : ") + e.what());
        CanvasOutils::GetOutil(true);
        return false;
    }
    const int n = CanvasOutils::GetOutil(true);
    const int ligne = nouveau ? n - 1 : o.indexOutil;
    auto& actif = CanvasOutils::outilActif;
    std::shared_ptr<Outil> affiche;
    if (!nouveau && actif && actif->indexOutil == o.indexOutil)
    {
        const auto gauche = actif->PositionGauche();
        const auto droite = actif->PositionDroite();
        CopierEnregistrement(*actif, o);
        actif->PositionGauche(gauche);
        actif->PositionDroite(droite);
        affiche = actif;
    }
    else if (ligne >= 0 && ligne < static_cast<int>(CanvasOutils::Lignes().size()))
        affiche = CanvasOutils::Lignes()[static_cast<std::size_t>(ligne)].outil;
    else
        affiche = std::make_shared<Outil>(o);
    // Every page highlights the saved row; the details panel then relabels the active one.
    (void)page;
    CanvasOutils::SelectOutilEnSurbrillance(ligne, true);
    CanvasOutils::AfficherInfosOutils(affiche);
    return true;
}

void RetourVehiculeActif()
{
    // Page 1 recolours the model and relabels the side menu for the record being edited.
    if (CanvasVehicule::vehiculeActif)
        CanvasVehicule::ChoixCouleur(CanvasVehicule::vehiculeActif);
    else
    {
        const auto& jeu = CanvasVehicule::ColorContainer()[0];
        auto& liens = CanvasVehicule::LiensSelection();
        if (liens.couleursCarrosserie)
            liens.couleursCarrosserie({jeu[2], jeu[2], jeu[1]});
        if (liens.setBtnImage)
            liens.setBtnImage("", "", CanvasVehicule::BoutonMenu);
    }
}

void RetourSectionsActives()
{
    auto& liens = CanvasVehicule::LiensSelection();
    if (liens.initSectionVehicule)
        liens.initSectionVehicule(CanvasVehicule::vehiculeActif);
    if (CanvasAjoutOutils::Apercu().rebrancherActif)
        CanvasAjoutOutils::Apercu().rebrancherActif();
}
} // namespace

AssistantVehicule& CanvasAjoutVehicule::Assistant()
{
    static AssistantVehicule* assistant = [] {
        auto* a = new AssistantVehicule();
        auto& l = a->LiensAssistant();
        l.enregistrer = EnregistrerVehicule;
        l.choixCouleur = [](const Vehicule& v) { CanvasVehicule::ChoixCouleur(std::make_shared<Vehicule>(v)); };
        l.ferme = [] { RetourVehiculeActif(); };
        l.formatNombre = [](double v) { return FormatNombre::Std(v); };
        return a;
    }();
    return *assistant;
}

void CanvasAjoutVehicule::Ouvrir(const std::shared_ptr<Vehicule>& vehicule, int page)
{
    if (!vehicule)
        return;
    Assistant().Ouvrir(std::make_shared<Vehicule>(*vehicule), page);
}

CanvasAjoutOutils::LiensApercu& CanvasAjoutOutils::Apercu()
{
    static LiensApercu liens;
    return liens;
}

AssistantOutil& CanvasAjoutOutils::Assistant()
{
    static AssistantOutil* assistant = [] {
        auto* a = new AssistantOutil();
        auto& l = a->LiensAssistant();
        l.enregistrer = EnregistrerOutil;
        l.initSectionOutil = [](const std::shared_ptr<Outil>& o) {
            if (Apercu().initSectionOutil)
                Apercu().initSectionOutil(o);
        };
        l.vehiculeParDefaut = [] {
            if (Apercu().vehiculeParDefaut)
                Apercu().vehiculeParDefaut();
        };
        l.alerte = [](const std::string& titre, const std::string& texte) {
            if (CanvasOutils::LiensSelection().alerte)
                CanvasOutils::LiensSelection().alerte(titre, texte);
            else
                Log::Info("[Outils] " + texte);
        };
        l.ferme = [] { RetourSectionsActives(); };
        l.formatNombre = [](double v) { return FormatNombre::Std(v); };
        return a;
    }();
    return *assistant;
}

void CanvasAjoutOutils::Ouvrir(const std::shared_ptr<Outil>& outil, int page)
{
    if (!outil)
        return;
    Assistant().Ouvrir(std::make_shared<Outil>(*outil), page);
}
