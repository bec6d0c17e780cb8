#pragma once
#include <cstdint>
#include <functional>
#include <map>

// One-shot timers on the main thread, on the terminal's real-time clock (Horloge), fired by
// the frame loop: tests drive every wait and time-out by hand instead of sleeping.
class Minuterie
{
public:
    using Id = std::uint64_t;

    Minuterie();
    ~Minuterie();
    Minuterie(const Minuterie&) = delete;
    Minuterie& operator=(const Minuterie&) = delete;

    // Runs travail on the first frame at or after now + secondes; returns its id (never 0).
    Id Programmer(double secondes, std::function<void()> travail);
    // Cancels the timer (nothing when it already ran) and sets the id to 0.
    void Annuler(Id& id);
    bool Actif(Id id) const { return taches_.count(id) != 0; }
    static double Maintenant();

    // Fires the timers that are due; the frame loop calls it.
    void Pas();

private:
    struct Tache
    {
        double echeance;
        std::function<void()> travail;
    };
    std::map<Id, Tache> taches_;
    Id prochain_ = 1;
    int rappelFrame_ = 0;
};
