#pragma once
#include <functional>

// Work posted from any thread runs on the main thread, in posting order.
class FilPrincipal
{
public:
    // Must be called once on the main thread (the application does it; tests' main too).
    static void Initialiser();
    static bool EstFilPrincipal();
    // Thread-safe; the work runs at the next turn of the event loop or frame.
    static void Poster(std::function<void()> travail);
    // Runs everything posted so far (the frame loop and tests call it); main thread only.
    static int ExecuterEnAttente();
    static void Reinitialiser();
};
