/*
 * Scrolls a carousel to a page by passing through every page in between. AllerA checks the request
 * and replaces any scroll in progress; the routine Defiler then moves the position a little each
 * frame through the supplied callbacks.
 */
#include "LogiqueDefilementPages.h"

#include "Carrousel.h"
#include "Horloge.h"

#include <algorithm>

void LogiqueDefilementPages::AllerA(int page, int pages)
{
    // At least two pages are required, as the step below divides by pages - 1.
    if (pages < 2 || page < 0 || page >= pages || !lirePosition || !ecrirePosition)
        return;
    if (id_)
        routines_.Arreter(id_);
    id_ = 0;
    id_ = routines_.Demarrer(Defiler(page, pages));
}

Routine LogiqueDefilementPages::Defiler(int page, int pages)
{
    int courante = Carrousel::PagePlusProche(lirePosition(), pages);
    // Positions run from 0 to 1: five pages give a step of 0.25, so page 2 sits at 0.5.
    const double pas = 1.0 / (pages - 1);
    while (courante != page)
    {
        courante += page > courante ? 1 : -1;
        const double cible = pas * courante;
        double t = 0.0;
        while (t < 1.0)
        {
            t += Horloge::DeltaTemps() * VitesseSaut;
            double p = lirePosition();
            // The blend starts from the current position, not the starting one, so the gap shrinks
            // faster and faster: with t at 0.25 then 0.5, a gap of 1 becomes 0.75 then 0.375.
            ecrirePosition(p + (cible - p) * std::min(t, 1.0));
            if (surligner)
                surligner(courante);
            co_await AttendreFrame{};
        }
        // Lands exactly on the page, free of rounding left by the blend, before the next step
        // begins.
        ecrirePosition(cible);
        if (surligner)
            surligner(courante);
        co_await AttendreFrame{};
    }
    id_ = 0;
}
