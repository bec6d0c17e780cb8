#pragma once
#include "DimensionsTracteur.h"
#include "ICorpsVehicule.h"

#include <array>
#include <memory>

// The tractor as a Bullet raycast vehicle on a flat static ground (the plane y = 0), stepped
// at the frame loop's fixed step. Unity-style wheel torques become Bullet's wheel forces: the
// drive force is torque / radius, the brake an impulse of torque / radius × dt.
class CorpsVehiculeBullet : public ICorpsVehicule
{
public:
    // Suspension stiffness and damping per unit of chassis mass (Bullet scales them by it).
    static constexpr double Raideur = 80000.0;
    static constexpr double Amortissement = 8000.0;
    static constexpr double FrictionSlip = 2.0;
    static constexpr double LongueurRepos = 0.3;

    explicit CorpsVehiculeBullet(DimensionsTracteur dimensions = {});
    ~CorpsVehiculeBullet() override;
    CorpsVehiculeBullet(const CorpsVehiculeBullet&) = delete;
    CorpsVehiculeBullet& operator=(const CorpsVehiculeBullet&) = delete;

    void Simule(bool simule) override;
    bool Simule() const override { return simule_; }
    void Placer(const Vector3d& position, double cap) override;
    void Pas(double dt) override;

    Vector3d Position() const override;
    Vector3d Vitesse() const override;
    Vector3d Avant() const override;
    double Cap() const override;
    double Masse() const override { return dimensions_.masse; }

    void CoupleMoteur(int roue, double couple) override;
    void CoupleFrein(int roue, double couple) override;
    void AngleBraquage(int roue, double degres) override;
    double AngleBraquage(int roue) const override;
    double RayonRoue(int roue) const override;

private:
    struct Monde;
    DimensionsTracteur dimensions_;
    std::unique_ptr<Monde> monde_;
    bool simule_ = false;
    std::array<double, NombreRoues> frein_{};
};
