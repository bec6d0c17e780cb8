#pragma once
#include "Outil.h"

#include <functional>

// What guidance needs of the active implement: its working width, the spacing of passes
// and the reference of the lightbar colour. The terminal plugs in the active implement at
// start; read at every use so a change of implement applies at once.
class OutilGuidage
{
public:
    OutilGuidage() = delete;

    // The active implement, or none.
    static inline std::function<const Outil*()> outilActif;

    static const Outil* Actif() { return outilActif ? outilActif() : nullptr; }
    static bool OutilActif() { return Actif() != nullptr; }
    // The working width in metres, NaN without an implement.
    static double TailleOutils();

    static void Reinitialiser() { outilActif = nullptr; }
};
