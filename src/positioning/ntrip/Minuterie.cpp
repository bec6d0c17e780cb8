/*
 * Runs delayed tasks from the frame loop: the constructor registers Pas() and the destructor
 * withdraws it, since the callback holds this object's address. Tasks therefore run at the first
 * frame after they fall due.
 */
#include "Minuterie.h"

#include "BoucleFrame.h"
#include "Horloge.h"

Minuterie::Minuterie() { rappelFrame_ = BoucleFrame::AjouterParFrame([this] { Pas(); }); }

Minuterie::~Minuterie() { BoucleFrame::Retirer(rappelFrame_); }

double Minuterie::Maintenant() { return Horloge::TempsReel(); }

Minuterie::Id Minuterie::Programmer(double secondes, std::function<void()> travail)
{
    const Id id = prochain_++;
    taches_[id] = Tache{Maintenant() + secondes, std::move(travail)};
    return id;
}

void Minuterie::Annuler(Id& id)
{
    taches_.erase(id);
    id = 0;
}

void Minuterie::Pas()
{
    const double maintenant = Maintenant();
    const Id limite = prochain_; // timers set by the ones fired now wait for the next frame
    // The search restarts after each task, earliest deadline first, because a task may add or
    // cancel others.
    while (true)
    {
        auto premier = taches_.end();
        for (auto it = taches_.begin(); it != taches_.end(); ++it)
            if (it->first < limite && it->second.echeance <= maintenant &&
                (premier == taches_.end() || it->second.echeance < premier->second.echeance))
                premier = it;
        if (premier == taches_.end())
            return;
        // Moved out and erased before the call, so the task can change the table without
        // destroying itself.
        auto travail = std::move(premier->second.travail);
        taches_.erase(premier);
        travail();
    }
}
