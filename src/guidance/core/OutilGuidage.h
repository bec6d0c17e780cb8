#pragma once
#include <functional>
#include <optional>

// What guidance needs of the active implement: its working width, the spacing of passes
// and the reference of the lightbar colour. The terminal plugs in the active implement at
// start; read at every use so a change of implement applies at once.
class OutilGuidage
{
public:
    OutilGuidage() = delete;

    // Working width in metres of the active implement, or none without one.
    static inline std::function<std::optional<double>()> largeurTravail;

    static bool OutilActif();
    // The working width, NaN without an implement.
    static double TailleOutils();

    static void Reinitialiser() { largeurTravail = nullptr; }
};
