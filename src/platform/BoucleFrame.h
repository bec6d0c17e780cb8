#pragma once
#include <functional>

// The frame loop: each frame advances the clock, runs posted work, the per-frame callbacks,
// the routines, the fixed-step callbacks at their own rate, then the after-drawing callbacks.
class BoucleFrame
{
public:
    using Rappel = std::function<void()>;

    static int AjouterParFrame(Rappel rappel);
    static int AjouterApresDessin(Rappel rappel);
    static int AjouterPasFixe(Rappel rappel);
    static void Retirer(int id);

    // Fixed step of the physics callbacks in seconds (0.02 by default).
    static void DefinirPasFixe(double secondes);
    static double PasFixe();

    // One frame of dt seconds; tests call it by hand.
    static void Pas(double dt);

    // Real loop on the main thread's event loop, aiming at the target rate.
    static void DefinirFpsCible(int fps);
    static int FpsCible();
    static void Demarrer();
    static void Arreter();
    static bool EnCours();

    static void Reinitialiser();
};
