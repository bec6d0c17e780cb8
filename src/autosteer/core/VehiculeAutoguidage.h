#pragma once
#include "Vehicule.h"

#include <functional>

// The active vehicle as the steering sees it. The terminal plugs in the active vehicle at
// start; it is read at every step, so an edited vehicle takes effect at the next fix. The
// steering pages and the calibration edit it in place.
class VehiculeAutoguidage
{
public:
    VehiculeAutoguidage() = delete;

    // The active vehicle, or none.
    static inline std::function<Vehicule*()> actif;
    static const Vehicule* Actif() { return actif ? actif() : nullptr; }
    static Vehicule* Modifiable() { return actif ? actif() : nullptr; }
};
