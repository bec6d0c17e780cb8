/*
 * Runs coroutines in steps for the objects that own them. Demarrer takes the handle out of the
 * Routine and runs it to its first wait; each co_await leaves a condition and a phase in the
 * promise; PasTous then goes through the owners, Pas picks the routines whose wait is over and
 * Reprendre resumes them. A shared list of living owners tells these loops when a routine has
 * destroyed an owner. Nothing is locked, so all of it belongs on one thread.
 */
#include "Routine.h"

#include "Horloge.h"
#include "Log.h"

#include <algorithm>
#include <vector>

namespace
{
// Owners alive now, in creation order: a routine may destroy its own owner while it runs.
std::vector<GestionnaireRoutines*>& Vivants()
{
    static std::vector<GestionnaireRoutines*> vivants;
    return vivants;
}
bool Vivant(GestionnaireRoutines* g) { return std::find(Vivants().begin(), Vivants().end(), g) != Vivants().end(); }
// Absorbs rounding in the clock: ten steps of 0.1 add up to 0.9999999999999999, which still
// reaches a target of 1.0.
constexpr double Tolerance = 1e-9;
} // namespace

std::uint64_t detail::AttenteRoutine::FrameCourante() { return Horloge::NombreFrames(); }

void Routine::promise_type::unhandled_exception()
{
    try
    {
        // Rethrown only to learn its type. Once this method returns, the coroutine goes to its
        // final suspension, so Reprendre sees it done and frees it.
        throw;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Routine] exception : ") + e.what());
    }
    catch (...)
    {
        Log::Erreur("[Routine] exception inconnue");
    }
}

Routine& Routine::operator=(Routine&& autre) noexcept
{
    if (this != &autre)
    {
        if (handle_)
            handle_.destroy();
        handle_ = autre.handle_;
        autre.handle_ = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

detail::AttenteRoutine AttendreFrame::operator co_await() const { return {{}, false}; }
detail::AttenteRoutine AttendreFinFrame::operator co_await() const { return {{}, true}; }

detail::AttenteRoutine AttendreSecondes::operator co_await() const
{
    // The target is fixed when the wait begins, so the condition only compares the clock with it.
    double cible = Horloge::Temps() + secondes;
    return {[cible] { return Horloge::Temps() + Tolerance >= cible; }, false};
}

detail::AttenteRoutine AttendreSecondesReelles::operator co_await() const
{
    double cible = Horloge::TempsReel() + secondes;
    return {[cible] { return Horloge::TempsReel() + Tolerance >= cible; }, false};
}

detail::AttenteRoutine AttendreQue::operator co_await() const { return {condition, false}; }

GestionnaireRoutines::GestionnaireRoutines() { Vivants().push_back(this); }

GestionnaireRoutines::~GestionnaireRoutines()
{
    Vivants().erase(std::remove(Vivants().begin(), Vivants().end(), this), Vivants().end());
    // A coroutine that is executing must not be destroyed: Reprendre frees that one once resume
    // returns and it finds the owner gone from the list.
    for (auto& [id, h] : routines_)
        if (id != enExecution_)
            h.destroy();
    routines_.clear();
}

GestionnaireRoutines::Id GestionnaireRoutines::Demarrer(Routine routine)
{
    // Liberer empties the Routine, so its destructor leaves alone the frame that routines_ now
    // owns. An empty Routine gives 0, which is no routine's id since ids start at 1.
    auto h = routine.Liberer();
    if (!h)
        return 0;
    Id id = prochain_++;
    routines_[id] = h;
    Reprendre(id);
    // The routine may already have finished in its first run, so this id can be one that EnCours
    // answers false to.
    return id;
}

void GestionnaireRoutines::Reprendre(Id id)
{
    auto it = routines_.find(id);
    if (it == routines_.end())
        return;
    auto h = it->second;
    // A running routine may start another through Demarrer, which nests this call; the outer
    // routine's state is saved here and put back after the inner run.
    Id precedent = enExecution_;
    bool arretPrecedent = arretDemande_;
    enExecution_ = id;
    arretDemande_ = false;
    auto* moi = this;
    h.promise().pret = {};
    h.resume();
    // From here this object may no longer exist. Vivant compares only the address, and h is a
    // local copy, so neither reads a member.
    if (!Vivant(moi))
    {
        // The owner died inside the routine: the frame is ours to free.
        h.destroy();
        return;
    }
    enExecution_ = precedent;
    bool arret = arretDemande_;
    arretDemande_ = arretPrecedent;
    if (arret || h.done())
    {
        h.destroy();
        routines_.erase(id);
    }
}

void GestionnaireRoutines::Arreter(Id id)
{
    // A routine that stops itself is only marked: it runs on to its next suspension, and Reprendre
    // then destroys it.
    if (id == enExecution_ && id != 0)
    {
        arretDemande_ = true;
        return;
    }
    auto it = routines_.find(id);
    if (it == routines_.end())
        return;
    it->second.destroy();
    routines_.erase(it);
}

void GestionnaireRoutines::ArreterTout()
{
    std::vector<Id> ids;
    for (auto& [id, h] : routines_)
        ids.push_back(id);
    for (Id id : ids)
        Arreter(id);
}

bool GestionnaireRoutines::EnCours(Id id) const
{
    auto it = routines_.find(id);
    // A routine that has asked to stop counts as ended at once, although it stays in routines_
    // until it suspends.
    return it != routines_.end() && !(id == enExecution_ && arretDemande_);
}

std::size_t GestionnaireRoutines::Nombre() const { return routines_.size(); }

void GestionnaireRoutines::Pas(bool finDeFrame)
{
    // The ids are copied because a resumed routine can start or stop others and so change the map.
    // Those started during this pass wait for a later one, and those removed are skipped by the
    // find below.
    std::vector<Id> ids;
    for (auto& [id, h] : routines_)
        ids.push_back(id);
    auto* moi = this;
    const auto frame = Horloge::NombreFrames();
    for (Id id : ids)
    {
        if (!Vivant(moi))
            return;
        auto it = routines_.find(id);
        if (it == routines_.end())
            continue;
        auto& p = it->second.promise();
        if (p.finDeFrame != finDeFrame)
            continue;
        // A wait never ends in the frame it began in, except the end-of-frame one.
        if (!finDeFrame && p.frameAttente >= frame)
            continue;
        if (p.pret && !p.pret())
            continue;
        Reprendre(id);
    }
}

void GestionnaireRoutines::PasTous(bool finDeFrame)
{
    // Copied for the same reason: owners may appear or die while the routines run.
    std::vector<GestionnaireRoutines*> tous(Vivants().begin(), Vivants().end());
    for (auto* g : tous)
        if (Vivant(g))
            g->Pas(finDeFrame);
}
