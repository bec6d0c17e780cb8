#pragma once
#include "Vehicule.h"

#include <functional>

// The active vehicle as the steering law sees it. The terminal plugs in the active vehicle at
// start; it is read at every step, so an edited vehicle takes effect at the next fix.
class VehiculeAutoguidage
{
public:
    VehiculeAutoguidage() = delete;

    // The active vehicle, or none.
    static inline std::function<const Vehicule*()> actif;
    static const Vehicule* Actif() { return actif ? actif() : nullptr; }
};
