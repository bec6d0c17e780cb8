/*
 * Schedules the conversion of old saves for the first frame, restores the last implement and
 * vehicle, and connects the alert and question hooks to the message panels.
 * ProgrammerPremiereFrame only starts a routine, which waits for a frame before it converts
 * anything. BrancherAlertes also connects the pages, so BrancherDialoguesPages need not be called
 * after it.
 */
#include "DemarrageVehicules.h"

#include "CanvasChamps.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "DeplacementVehicules.h"
#include "MessageAlerte.h"
#include "MessageAlerteQuestion.h"
#include "MigrationSauvegardesRecursive.h"
#include "Outil.h"
#include "Routine.h"
#include "Vehicule.h"


namespace
{
// Built on first use, after the platform's own list of managers, so it is destroyed before it.
GestionnaireRoutines& Routines()
{
    static GestionnaireRoutines routines;
    return routines;
}

Routine PremiereFrame()
{
    // The wait moves the conversion into the frame loop, out of the call that starts the routine.
    co_await AttendreFrame{};
    DemarrageVehicules::ConvertirAnciennesSauvegardes();
}

void AlerteSimple(const std::string& titre, const std::string& texte) { MessageAlerte().MessageAlerteSimple(titre, texte); }

// The main canvas's question panel; the routine that asked polls the answer each frame.
std::function<int()> Question(const std::string& titre, const std::string& texte)
{
    // The returned function shares ownership of the question, so the object lasts at least as long
    // as the asker keeps that function to poll it.
    auto question = std::make_shared<MessageAlerteQuestion>();
    question->ActiveMessageAlerteQuestion(titre, texte);
    return [question] { return question->OuiNon(); };
}
} // namespace

void DemarrageVehicules::ConvertirAnciennesSauvegardes()
{
    MigrationSauvegardesRecursive::MigrerOutilsEtVehicules<Outil, Vehicule>();
}

void DemarrageVehicules::RestaurerDernierOutilEtVehicule()
{
    CanvasOutils::InitDernierOutil();
    CanvasVehicule::InitDernierVehicule();
}

void DemarrageVehicules::ProgrammerPremiereFrame()
{
    Routines().Demarrer(PremiereFrame());
}

void DemarrageVehicules::BrancherAlertes(DeplacementVehicules& deplacement)
{
    deplacement.alerte = AlerteSimple;
    CanvasChamps::Liens().alerte = AlerteSimple;
    BrancherDialoguesPages();
}

void DemarrageVehicules::BrancherDialoguesPages()
{
    // Both pages get the same two functions; each question asked creates its own
    // MessageAlerteQuestion, so answers are not shared between tabs.
    CanvasVehicule::LiensSelection().alerte = AlerteSimple;
    CanvasVehicule::LiensSelection().question = Question;
    CanvasOutils::LiensSelection().alerte = AlerteSimple;
    CanvasOutils::LiensSelection().question = Question;
}

// Acts on the routines only: the hooks set by BrancherAlertes stay connected.
void DemarrageVehicules::Reinitialiser() { Routines().ArreterTout(); }
