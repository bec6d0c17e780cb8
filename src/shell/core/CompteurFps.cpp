/*
 * Smooths the frame rate: from 10, a frame of 0.02 s (50 per second) gives 0.98 * 10 + 0.02 * 50 =
 * 10.8.
 */
#include "CompteurFps.h"

#include <cmath>

void CompteurFps::Frame(double dt)
{
    if (!(dt > 0.0) || !std::isfinite(dt))
        return;
    const double instantane = 1.0 / dt;
    // A tiny positive dt can still overflow the division to infinity.
    if (!std::isfinite(instantane))
        return;
    lisse_ = (1.0 - Poids) * lisse_ + Poids * instantane;
}

double CompteurFps::Affiche() const
{
    return std::nearbyint(lisse_);
}
