/*
 * Keeps two clocks: game time, summed from frame durations, and real time, read from a steady
 * clock or from a manual counter.
 */
#include "Horloge.h"

#include <chrono>

namespace
{
using Montre = std::chrono::steady_clock;
Montre::time_point debut = Montre::now();
double temps = 0.0;
double delta = 0.0;
std::uint64_t frames = 0;
bool manuel = false;
double reelManuel = 0.0;
} // namespace

double Horloge::Temps() { return temps; }

double Horloge::TempsReel()
{
    if (manuel)
        return reelManuel;
    return std::chrono::duration<double>(Montre::now() - debut).count();
}

std::uint64_t Horloge::NombreFrames() { return frames; }
double Horloge::DeltaTemps() { return delta; }

void Horloge::Avancer(double dt)
{
    // Negative and NaN durations count as 0, but the frame is still counted.
    if (!(dt >= 0.0))
        dt = 0.0;
    delta = dt;
    temps += dt;
    ++frames;
    if (manuel)
        reelManuel += dt;
}

void Horloge::PiloterALaMain(bool m)
{
    // Starts the manual counter at the current real time, so switching does not make time jump
    // back.
    if (m && !manuel)
        reelManuel = std::chrono::duration<double>(Montre::now() - debut).count();
    manuel = m;
}

void Horloge::AvancerReel(double dt)
{
    if (manuel && dt > 0.0)
        reelManuel += dt;
}

void Horloge::Reinitialiser()
{
    debut = Montre::now();
    temps = 0.0;
    delta = 0.0;
    frames = 0;
    reelManuel = 0.0;
}
