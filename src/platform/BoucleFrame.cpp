/*
 * Runs the program's frames from a Qt timer or from direct calls to Pas. Callbacks sit in three
 * maps by id, and Executer calls one map in the order of registration. State is global and has no
 * lock, so registration and frames belong on one thread.
 */
#include "BoucleFrame.h"

#include "FilPrincipal.h"
#include "Horloge.h"
#include "Log.h"
#include "Routine.h"

#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <vector>

namespace
{
struct Rappels
{
    std::map<int, BoucleFrame::Rappel> parFrame, apresDessin, pasFixe;
};
Rappels& Tous()
{
    static Rappels r;
    return r;
}
// Shared by the three maps, so an id is unique across them and Retirer can erase it from each
// without knowing its kind.
int prochainId = 1;
double pasFixe = 0.02;
double accumulateurFixe = 0.0;
int fpsCible = 120;
QTimer* minuterie = nullptr;
QElapsedTimer chrono;
// Beyond this a frame is clamped, so a stall does not run hundreds of physics steps.
constexpr double DeltaMaximal = 0.1;

void Executer(std::map<int, BoucleFrame::Rappel>& rappels)
{
    // Iterates over a copy of the ids because a callback may add or remove others. One removed
    // meanwhile is skipped, and one added waits for the next run.
    std::vector<int> ids;
    ids.reserve(rappels.size());
    for (auto& [id, r] : rappels)
        ids.push_back(id);
    for (int id : ids)
    {
        auto it = rappels.find(id);
        if (it == rappels.end())
            continue;
        auto rappel = it->second; // the callback may remove itself
        // An exception is logged and the remaining callbacks still run.
        try
        {
            rappel();
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string("[Frame] exception : ") + e.what());
        }
    }
}

int Ajouter(std::map<int, BoucleFrame::Rappel>& rappels, BoucleFrame::Rappel rappel)
{
    int id = prochainId++;
    rappels[id] = std::move(rappel);
    return id;
}
} // namespace

int BoucleFrame::AjouterParFrame(Rappel r) { return Ajouter(Tous().parFrame, std::move(r)); }
int BoucleFrame::AjouterApresDessin(Rappel r) { return Ajouter(Tous().apresDessin, std::move(r)); }
int BoucleFrame::AjouterPasFixe(Rappel r) { return Ajouter(Tous().pasFixe, std::move(r)); }

void BoucleFrame::Retirer(int id)
{
    Tous().parFrame.erase(id);
    Tous().apresDessin.erase(id);
    Tous().pasFixe.erase(id);
}

void BoucleFrame::DefinirPasFixe(double s)
{
    if (s > 0.0)
        pasFixe = s;
}
double BoucleFrame::PasFixe() { return pasFixe; }

void BoucleFrame::Pas(double dt)
{
    // Written as a negation so that NaN is also replaced by 0.
    if (!(dt >= 0.0))
        dt = 0.0;
    Horloge::Avancer(dt);
    FilPrincipal::ExecuterEnAttente();
    Executer(Tous().parFrame);
    GestionnaireRoutines::PasTous(false);
    accumulateurFixe += dt;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-12 keeps
    // rounding error from delaying a step that is due.
    while (accumulateurFixe + 1e-12 >= pasFixe)
    {
        accumulateurFixe -= pasFixe;
        Executer(Tous().pasFixe);
    }
    Executer(Tous().apresDessin);
    GestionnaireRoutines::PasTous(true);
}

void BoucleFrame::DefinirFpsCible(int fps)
{
    if (fps <= 0)
        fps = 120;
    fpsCible = fps;
    // Whole milliseconds: 120 fps gives 1000 / 120 = 8 ms.
    if (minuterie)
        minuterie->setInterval(1000 / fpsCible);
}
int BoucleFrame::FpsCible() { return fpsCible; }

void BoucleFrame::Demarrer()
{
    if (minuterie)
        return;
    minuterie = new QTimer();
    minuterie->setTimerType(Qt::PreciseTimer);
    minuterie->setInterval(1000 / fpsCible);
    chrono.start();
    QObject::connect(minuterie, &QTimer::timeout, [] {
        double dt = chrono.nsecsElapsed() / 1e9;
        chrono.restart();
        BoucleFrame::Pas(dt > DeltaMaximal ? DeltaMaximal : dt);
    });
    minuterie->start();
}

void BoucleFrame::Arreter()
{
    delete minuterie;
    minuterie = nullptr;
}

bool BoucleFrame::EnCours() { return minuterie != nullptr; }

void BoucleFrame::Reinitialiser()
{
    Arreter();
    // The target rate and the id counter are kept, so old ids are not handed out again.
    Tous() = Rappels{};
    accumulateurFixe = 0.0;
    pasFixe = 0.02;
}
