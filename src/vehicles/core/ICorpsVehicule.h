#pragma once
#include "Vector3d.h"

// The vehicle's rigid body on four wheels, in the field's local frame (x east, y up, z north).
// Wheels 0 and 1 are the steered front wheels, 2 and 3 the rear ones. Torques in N·m, angles
// in degrees (a positive steer angle turns right), speeds in m/s.
class ICorpsVehicule
{
public:
    static constexpr int NombreRoues = 4;

    virtual ~ICorpsVehicule() = default;

    // Simulated (manual mode: gravity, wheel forces) or kinematic (placed by the fixes).
    virtual void Simule(bool simule) = 0;
    virtual bool Simule() const = 0;
    // Moves the body there at rest; cap in degrees clockwise from north.
    virtual void Placer(const Vector3d& position, double cap) = 0;
    // One physics step of dt seconds; nothing while kinematic.
    virtual void Pas(double dt) = 0;

    virtual Vector3d Position() const = 0;
    virtual Vector3d Vitesse() const = 0;
    // Forward unit vector.
    virtual Vector3d Avant() const = 0;
    // Heading in degrees, 0..360 clockwise from north.
    virtual double Cap() const = 0;
    virtual double Masse() const = 0;

    virtual void CoupleMoteur(int roue, double couple) = 0;
    virtual void CoupleFrein(int roue, double couple) = 0;
    virtual void AngleBraquage(int roue, double degres) = 0;
    virtual double AngleBraquage(int roue) const = 0;
    virtual double RayonRoue(int roue) const = 0;
};
