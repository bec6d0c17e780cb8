#pragma once
#include "Vector3d.h"

// The look-ahead line of the scene, from the vehicle to its look-ahead point.
class ILigneVisee
{
public:
    virtual ~ILigneVisee() = default;
    virtual void Afficher(const Vector3d& debut, const Vector3d& fin) = 0;
    virtual void Masquer() = 0;
    virtual bool Visible() const = 0;
};
