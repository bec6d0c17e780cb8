#pragma once
#include "Routine.h"

#include <functional>

// Scrolls a carousel to a chosen page one page at a time: each hop eases the position toward
// the next page for about 0.2 s, lands on it exactly and rests one frame.
class LogiqueDefilementPages
{
public:
    static constexpr double VitesseSaut = 5.0; // hops per second

    std::function<double()> lirePosition;
    std::function<void(double)> ecrirePosition;
    std::function<void(int)> surligner;

    // Stops a scroll under way; a page outside 0..pages − 1 is ignored.
    void AllerA(int page, int pages);
    bool EnCours() const { return id_ != 0 && routines_.EnCours(id_); }

private:
    Routine Defiler(int page, int pages);
    GestionnaireRoutines::Id id_ = 0;
    GestionnaireRoutines routines_;
};
