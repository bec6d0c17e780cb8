/*
 * Connects the two wizards to the active vehicle and implement. Each wizard is built on first
 * access with its callbacks already set, and opens on a copy so that edits stay apart from the
 * record. Saving gives the list page a function that copies the stored record over the active
 * object, and closing puts the display back on the active objects.
 */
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
    // Held before the assignment, which overwrites the whole object, and put back after it.
    const bool modifier = actif.Modifier();
    const double cap = actif.CapRadian();
    actif = enregistre;
    actif.Modifier(modifier);
    actif.CapRadian(cap);
}

bool EnregistrerVehicule(Vehicule& v, bool nouveau)
{
    return CanvasVehicule::EnregistrerAssistant(v, nouveau, CopierEnregistrement<Vehicule>);
}

bool EnregistrerOutil(Outil& o, bool nouveau, int page)
{
    // Every page highlights the saved row; the details panel then relabels the active one.
    (void)page;
    return CanvasOutils::EnregistrerAssistant(o, nouveau, [](Outil& actif, const Outil& enregistre) {
        // The side positions need the same treatment here, because CopierEnregistrement preserves
        // just the wizard flag and the heading.
        const auto gauche = actif.PositionGauche();
        const auto droite = actif.PositionDroite();
        CopierEnregistrement(actif, enregistre);
        actif.PositionGauche(gauche);
        actif.PositionDroite(droite);
    });
}

void RetourVehiculeActif()
{
    // Page 1 recolours the model and relabels the side menu for the record being edited.
    if (CanvasVehicule::vehiculeActif)
        CanvasVehicule::ChoixCouleur(CanvasVehicule::vehiculeActif);
    else
    {
        // With no active vehicle the body falls back to the first colour set, using its third
        // colour twice and its second once.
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
    // Called even when no vehicle is active, so the slot then receives an empty pointer.
    if (liens.initSectionVehicule)
        liens.initSectionVehicule(CanvasVehicule::vehiculeActif);
    if (CanvasAjoutOutils::Apercu().rebrancherActif)
        CanvasAjoutOutils::Apercu().rebrancherActif();
}
} // namespace

AssistantVehicule& CanvasAjoutVehicule::Assistant()
{
    // Allocated once and never deleted, so references handed out stay usable even while other
    // statics are destroyed at exit.
    static AssistantVehicule* assistant = [] {
        auto* a = new AssistantVehicule();
        auto& l = a->LiensAssistant();
        l.enregistrer = EnregistrerVehicule;
        // ChoixCouleur takes shared ownership, so the wizard's vehicle is copied rather than
        // wrapped in a pointer that would delete it.
        l.choixCouleur = [](const Vehicule& v) { CanvasVehicule::ChoixCouleur(std::make_shared<Vehicule>(v)); };
        l.ferme = [] { RetourVehiculeActif(); };
        l.formatNombre = [](double v) { return FormatNombre::Std(v); };
        return a;
    }();
    return *assistant;
}

void CanvasAjoutVehicule::Ouvrir(const std::shared_ptr<Vehicule>& vehicule, int page)
{
    // A null record is ignored and leaves the wizard as it was.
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
        // The preview slots are looked up at each call, not captured, so they can be filled after
        // the wizard has been built.
        l.initSectionOutil = [](const std::shared_ptr<Outil>& o) {
            if (Apercu().initSectionOutil)
                Apercu().initSectionOutil(o);
        };
        l.vehiculeParDefaut = [] {
            if (Apercu().vehiculeParDefaut)
                Apercu().vehiculeParDefaut();
        };
        l.alerte = [](const std::string& titre, const std::string& texte) {
            // Without an alert slot the text goes to the log and the title is dropped.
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
