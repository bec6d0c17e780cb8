/*
 * Tapping a row copies a stored implement into the details panel and keeps it as the selection;
 * the active implement changes only when OutilSelect runs. Validation reaches that point through a
 * routine that first settles the current guidance line, possibly over several frames, while the
 * paint toggle and start-up call OutilSelect directly. OutilSelect then passes the new implement
 * to the section, menu and storage code through the hooks in liens, skipping empty ones. List
 * loading, row highlighting and deletion are delegated to the shared base, which reaches the
 * record's index through IndexDe.
 */
#include "CanvasOutils.h"

#include "FormatNombre.h"
#include "Log.h"
#include "Outil.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"

#include <cmath>
#include <exception>

// The header only forward-declares Outil, so these accessors must be defined where the full type
// is included.
int& CanvasOutils::IndexDe(Outil& o) { return o.indexOutil; }
int CanvasOutils::IndexDe(const Outil& o) { return o.indexOutil; }

void CanvasOutils::PageAffichee()
{
    visible = true;
    // The rows are reloaded before MontrerActif so that it works on the current list.
    GetOutil(true);
    MontrerActif();
    Changement();
}

void CanvasOutils::PageMasquee()
{
    visible = false;
    Changement();
}

void CanvasOutils::NouveauMenuOutil() { OuvrirNouveau(); }

void CanvasOutils::ModificationOutil(const std::shared_ptr<Outil>& outil, bool etat)
{
    if (outil)
        OuvrirAssistant(outil, etat, 0);
}

void CanvasOutils::OnClickModifOutilRaccourcie(int page, const std::shared_ptr<Outil>& outil)
{
    if (outil)
        OuvrirAssistant(outil, true, page);
}

int CanvasOutils::PageRaccourci(int bouton) { return Base::PageRaccourci(bouton); }

void CanvasOutils::OnClickRaccourci(int bouton)
{
    // modificationLiee stays false until details have been shown, so an early press does nothing.
    // PagesRaccourcis maps positions to wizard pages: position 6 holds page 9.
    if (details.modificationLiee)
        OnClickModifOutilRaccourcie(PageRaccourci(bouton), outilSelect);
}

void CanvasOutils::ClicModifier()
{
    if (details.modificationLiee)
        ModificationOutil(outilSelect, true);
}

void CanvasOutils::ClicLigne(int position) { Base::ClicLigne(position); }

int CanvasOutils::GetOutil(bool test) { return Recharger(test); }

void CanvasOutils::AfficherInfosOutils(const std::shared_ptr<Outil>& o)
{
    if (!o)
        return;
    // Only the selection moves here; outilActif is untouched, and its row merely loses its
    // highlight while details are shown.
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
    // From here on the modify and shortcut handlers accept presses.
    details.modificationLiee = true;
    Changement();
}

int CanvasOutils::LigneActive() { return Base::LigneActive(); }

void CanvasOutils::SelectOutilEnSurbrillance(int index, bool surbrillance) { Surbrillance(index, surbrillance); }

void CanvasOutils::OnTogglePeintureAutoAvecAutoguidageChanged(bool value, const std::shared_ptr<Outil>& outil)
{
    if (!outil)
        return;
    // The flag goes into the record, the panel and the stored list, in that order. The closing
    // OutilSelect also makes this implement active and saves the active copy again with the new
    // flag.
    outil->peintureAvecAutoguidage = value;
    details.peintureAvecAutoguidage = value;
    RemplacerDansListe(*outil);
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
    // Set before any hook runs, so that a callback reading OutilActif already gets the new
    // implement.
    outilActif = outil;
    if (liens.initSectionOutil)
        liens.initSectionOutil(outil);
    if (liens.setBtnImage)
        liens.setBtnImage(outil->cheminImage, TexteBoutonMenu(*outil), BoutonMenu);
    // Sections are deactivated before they are initialised again, and the active copy is saved
    // last.
    SelectOutilEnSurbrillance(outil->indexOutil, true);
    if (liens.desactiveSection)
        liens.desactiveSection();
    if (liens.initSections)
        liens.initSections();
    EnregistrerCopieActif(*outil);
}

void CanvasOutils::InitDernierOutil()
{
    // Start-up goes through the same chain as a validation, so the hooks must be connected before
    // this call to receive the implement.
    if (auto outil = Dernier())
        OutilSelect(outil);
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
    // A second press while the first validation still waits for the line to be saved is ignored.
    if (RoutineValidationEnCours())
        return;
    // The routine holds its own shared pointer, so tapping another row during the wait does not
    // change which implement gets validated.
    routineValidation = Routines().Demarrer(RoutineValidation(outilSelect));
}

bool CanvasOutils::RoutineValidationEnCours()
{
    return routineValidation != 0 && Routines().EnCours(routineValidation);
}

Routine CanvasOutils::RoutineValidation(std::shared_ptr<Outil> outil)
{
    // Without a valid line the routine goes straight to the selection. A saved line is removed
    // only when the active implement has another index: going from 2 to 3 removes it, validating 2
    // again keeps it, and so does having no active implement.
    if (liens.ligneValide && liens.ligneValide())
    {
        if (liens.ligneNonSauvee && liens.ligneNonSauvee())
        {
            // The unsaved line is offered for saving and kept whatever the answer.
            std::function<bool()> termine = liens.sauvegarderLigne ? liens.sauvegarderLigne() : nullptr;
            // Polled once per frame until saving ends; an empty poll skips the wait.
            while (termine && !termine())
                co_await AttendreFrame{};
        }
        else if (outilActif && outilActif->indexOutil != outil->indexOutil && liens.supprimerLesLignes)
            // Passes are spaced by the working width: another implement's lines no longer fit.
            liens.supprimerLesLignes();
    }
    // Reached only after the wait, so the old implement stays active while the line is being
    // saved.
    OutilSelect(outil);
    if (liens.desactiveCanvas)
        liens.desactiveCanvas();
}

// --- Deletion ---

bool CanvasOutils::SupprimerOutil(int index) { return Supprimer(index); }

void CanvasOutils::SuppressionOutil()
{
    if (outilSelect)
        DemarrerSuppression("Voulez vous vraiment supprimer l'outil\r\n<< " + outilSelect->nom + " >> ?");
}

void CanvasOutils::Reinitialiser()
{
    Base::Reinitialiser();
    // Zero means no routine, which makes RoutineValidationEnCours answer false.
    routineValidation = 0;
}
