#pragma once
#include <cstdint>

// Every time read of the terminal goes through here, so tests drive time by hand.
// Game time advances with frames (it stops when the loop stops); real time follows the
// wall clock unless a test pins it.
class Horloge
{
public:
    // Game time in seconds since start (advanced by the frame loop or by tests).
    static double Temps();
    // Real time in seconds since start (wall clock, or driven by hand in tests).
    static double TempsReel();
    // Frames completed since start.
    static std::uint64_t NombreFrames();
    // Duration of the last frame in seconds.
    static double DeltaTemps();

    // One frame of dt seconds: raises game time, the frame count and, when driven by hand,
    // real time by the same amount.
    static void Avancer(double dt);
    // Tests: real time stops following the wall clock and moves only with Avancer/AvancerReel.
    static void PiloterALaMain(bool manuel);
    static void AvancerReel(double dt);

    static void Reinitialiser();
};
