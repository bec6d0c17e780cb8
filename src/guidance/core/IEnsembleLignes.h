#pragma once
#include "Vector3d.h"

// A set of guidance passes (straight line, curve, path or headlands) as the per-fix pass
// choice sees it.
class IEnsembleLignes
{
public:
    virtual ~IEnsembleLignes() = default;
    // Arms the set once its reference is complete.
    virtual void InitialisationLignes() = 0;
    // Chooses the current pass and segment for this position; nothing while unarmed.
    virtual void TrieListe(const Vector3d& positionVehicule) = 0;
};
