#include "CanvasOutils.h"

#include "FormatNombre.h"
#include "LignesEnregistrements.h"
#include "Log.h"
#include "Outil.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"

#include <cmath>
#include <exception>

namespace
{
std::vector<Outil> ChargerListe()
{
    return SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe);
}
} // namespace

GestionnaireRoutines& CanvasOutils::Routines()
{
    static GestionnaireRoutines routines;
    return routines;
}

void CanvasOutils::Changement()
{
    if (liens.changement)
        liens.changement();
}

void CanvasOutils::PageAffichee()
{
    visible = true;
    GetOutil(true);
    if (outilActif)
    {
        SelectOutilEnSurbrillance(outilActif->indexOutil, true);
        AfficherInfosOutils(outilActif);
    }
    Changement();
}

void CanvasOutils::PageMasquee()
{
    visible = false;
    Changement();
}

void CanvasOutils::NouveauMenuOutil()
{
    if (liens.ouvrirAssistant)
        liens.ouvrirAssistant(std::make_shared<Outil>(), 0);
}

void CanvasOutils::ModificationOutil(const std::shared_ptr<Outil>& outil, bool etat)
{
    if (!outil)
        return;
    outil->Modifier(etat);
    if (liens.ouvrirAssistant)
        liens.ouvrirAssistant(outil, 0);
}

void CanvasOutils::OnClickModifOutilRaccourcie(int page, const std::shared_ptr<Outil>& outil)
{
    if (!outil)
        return;
    outil->Modifier(true);
    if (liens.ouvrirAssistant)
        liens.ouvrirAssistant(outil, page);
}

int CanvasOutils::PageRaccourci(int bouton)
{
    if (bouton >= 0 && bouton < static_cast<int>(PagesRaccourcis.size()))
        return PagesRaccourcis[static_cast<std::size_t>(bouton)];
    const int pages = liens.nombrePagesAssistant ? liens.nombrePagesAssistant() : NombrePagesAssistantDefaut;
    return pages - 2;
}

void CanvasOutils::OnClickRaccourci(int bouton)
{
    if (details.modificationLiee)
        OnClickModifOutilRaccourcie(PageRaccourci(bouton), outilSelect);
}

void CanvasOutils::ClicModifier()
{
    if (details.modificationLiee)
        ModificationOutil(outilSelect, true);
}

void CanvasOutils::ClicLigne(int position)
{
    if (position < 0 || position >= static_cast<int>(lignes.size()))
        return;
    auto& ligne = lignes[static_cast<std::size_t>(position)];
    ligneSurbrillance = position;
    ligne.outil->indexOutil = ligne.indexOutil;
    AfficherInfosOutils(ligne.outil);
}

int CanvasOutils::GetOutil(bool test)
{
    const int nombre = RechargerLignes<Outil>(lignes, ligneSurbrillance, test, "[Outils]", ChargerListe);
    Changement();
    return nombre;
}

void CanvasOutils::AfficherInfosOutils(const std::shared_ptr<Outil>& o)
{
    if (!o)
        return;
    outilSelect = o;
    if (outilActif)
        SelectOutilEnSurbrillance(outilActif->indexOutil, false);
    details.nom = o->nom;
    details.type = o->typeOutil;
    details.marque = o->marque;
    details.modele = o->modele;
    details.largeur = "Largeur: " + FormatNombre::Std(o->largeur) + " m";
    details.largeurTravail = "Largeur travail: " + FormatNombre::Std(o->largeurTravail) + " m";
    details.troncon = "Nb section: " + FormatNombre::Std(static_cast<double>(o->nbSection));
    // Half to even, as the record's overlap is shown everywhere.
    details.chevauchement = "Chevauchement: " + FormatNombre::Std(std::nearbyint(o->chevauchement)) + " %";
    details.protocole = "Protocole: " + o->protocoleCoupureAuto;
    details.anticipationOuverture = "Anticipation ouverture: " + FormatNombre::Std(o->anticipationCoupureOuverture) + " s";
    details.anticipationFermeture = "Anticipation fermeture: " + FormatNombre::Std(o->anticipationCoupureFermeture) + " s";
    details.peintureAvecAutoguidage = o->peintureAvecAutoguidage;
    details.cheminImage = o->cheminImage;
    details.modificationLiee = true;
    Changement();
}

int CanvasOutils::LigneActive() { return outilActif ? outilActif->indexOutil : -1; }

void CanvasOutils::SelectOutilEnSurbrillance(int index, bool surbrillance)
{
    // "ACTIF" follows the active record itself: a highlighted row is only the one shown.
    if (surbrillance)
        ligneSurbrillance = index;
    Changement();
}

void CanvasOutils::OnTogglePeintureAutoAvecAutoguidageChanged(bool value, const std::shared_ptr<Outil>& outil)
{
    if (!outil)
        return;
    outil->peintureAvecAutoguidage = value;
    details.peintureAvecAutoguidage = value;
    try
    {
        SauvegardesBinaireGenerique::ModifierObjetBinaire(outil->indexOutil, *outil, Outil::Dossier, Outil::NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Outils] Enregistrement de l'outil impossible : ") + e.what());
    }
    OutilSelect(outil);
}

void CanvasOutils::TogglePeintureAutoAvecAutoguidage(bool value)
{
    OnTogglePeintureAutoAvecAutoguidageChanged(value, outilSelect);
}

std::string CanvasOutils::TexteBoutonMenu(const Outil& outil) { return FormatNombre::Std(outil.largeur) + " mètres"; }

void CanvasOutils::OutilSelect(const std::shared_ptr<Outil>& outil)
{
    if (!outil)
        return;
    outilActif = outil;
    if (liens.initSectionOutil)
        liens.initSectionOutil(outil);
    if (liens.setBtnImage)
        liens.setBtnImage(outil->cheminImage, TexteBoutonMenu(*outil), BoutonMenu);
    SelectOutilEnSurbrillance(outil->indexOutil, true);
    if (liens.desactiveSection)
        liens.desactiveSection();
    if (liens.initSections)
        liens.initSections();
    // The implement is active either way; a failed copy only loses the restore at next start.
    try
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(*outil, Outil::Dossier, Outil::NomParam, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Outils] Enregistrement de l'outil actif impossible : ") + e.what());
    }
}

void CanvasOutils::InitDernierOutil()
{
    std::optional<Outil> copie;
    std::vector<Outil> liste;
    try
    {
        copie = SauvegardesBinaireGenerique::ChargerObjet<Outil>(Outil::Dossier, Outil::NomParam);
        if (!copie)
            return;
        liste = ChargerListe();
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Outils] Lecture du dernier outil impossible : ") + e.what());
        return;
    }
    const int index = copie->indexOutil;
    if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
        return;
    OutilSelect(std::make_shared<Outil>(std::move(liste[static_cast<std::size_t>(index)])));
}

// --- Validation ---

void CanvasOutils::Valider()
{
    if (!outilSelect)
    {
        if (liens.alerte)
            liens.alerte(TitreAlerte, TexteAucunSelectionne);
        else
            Log::Info(std::string("[Outils] ") + TexteAucunSelectionne);
        return;
    }
    if (RoutineValidationEnCours())
        return;
    routineValidation = Routines().Demarrer(RoutineValidation(outilSelect));
}

bool CanvasOutils::RoutineValidationEnCours()
{
    return routineValidation != 0 && Routines().EnCours(routineValidation);
}

Routine CanvasOutils::RoutineValidation(std::shared_ptr<Outil> outil)
{
    if (liens.ligneValide && liens.ligneValide())
    {
        if (liens.ligneNonSauvee && liens.ligneNonSauvee())
        {
            // The unsaved line is offered for saving and kept whatever the answer.
            std::function<bool()> termine = liens.sauvegarderLigne ? liens.sauvegarderLigne() : nullptr;
            while (termine && !termine())
                co_await AttendreFrame{};
        }
        else if (outilActif && outilActif->indexOutil != outil->indexOutil && liens.supprimerLesLignes)
            // Passes are spaced by the working width: another implement's lines no longer fit.
            liens.supprimerLesLignes();
    }
    OutilSelect(outil);
    if (liens.desactiveCanvas)
        liens.desactiveCanvas();
}

// --- Deletion ---

bool CanvasOutils::SupprimerOutil(int index) { return SupprimerEnregistrement(index, outilActif, &Outil::indexOutil); }

void CanvasOutils::SuppressionOutil()
{
    if (!outilSelect)
        return;
    Routines().Arreter(routineSuppression);
    routineSuppression = Routines().Demarrer(RoutineSuppression(outilSelect));
}

Routine CanvasOutils::RoutineSuppression(std::shared_ptr<Outil> o)
{
    std::function<int()> reponse;
    const std::string texte = "Voulez vous vraiment supprimer l'outil\r\n<< " + o->nom + " >> ?";
    if (liens.question)
        reponse = liens.question(TitreAlerte, texte);
    if (!reponse)
        co_return;
    while (reponse() == 0)
        co_await AttendreFrame{};
    if (reponse() != 1)
        co_return;
    try
    {
        SupprimerOutil(o->indexOutil);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Outils] Suppression de l'outil impossible : ") + e.what());
        co_return;
    }
    // The deleted record is never left shown: validating it would bring it back.
    outilSelect.reset();
    details = Details{};
    ligneSurbrillance = -1;
    GetOutil(true);
    if (outilActif)
    {
        OutilSelect(outilActif);
        SelectOutilEnSurbrillance(outilActif->indexOutil, true);
        AfficherInfosOutils(outilActif);
    }
    Changement();
}

void CanvasOutils::Reinitialiser()
{
    Routines().ArreterTout();
    outilActif.reset();
    outilSelect.reset();
    lignes.clear();
    details = Details{};
    ligneSurbrillance = -1;
    visible = false;
    routineValidation = routineSuppression = 0;
    liens = Liens{};
}
