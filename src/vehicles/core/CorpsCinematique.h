#pragma once
#include "DimensionsTracteur.h"
#include "ICorpsVehicule.h"

#include <array>

// A body without physics engine for tests: the drive torques push it along its heading, the
// brakes stop it, and it turns as a bicycle on the mean front steer angle.
class CorpsCinematique : public ICorpsVehicule
{
public:
    explicit CorpsCinematique(DimensionsTracteur dimensions = {});

    void Simule(bool simule) override { simule_ = simule; }
    bool Simule() const override { return simule_; }
    void Placer(const Vector3d& position, double cap) override;
    void Pas(double dt) override;

    Vector3d Position() const override { return position_; }
    Vector3d Vitesse() const override;
    Vector3d Avant() const override;
    double Cap() const override { return cap_; }
    double Masse() const override { return dimensions_.masse; }

    void CoupleMoteur(int roue, double couple) override { moteur_.at(static_cast<std::size_t>(roue)) = couple; }
    void CoupleFrein(int roue, double couple) override { frein_.at(static_cast<std::size_t>(roue)) = couple; }
    void AngleBraquage(int roue, double degres) override { braquage_.at(static_cast<std::size_t>(roue)) = degres; }
    double AngleBraquage(int roue) const override { return braquage_.at(static_cast<std::size_t>(roue)); }
    double RayonRoue(int roue) const override;

    double CoupleMoteur(int roue) const { return moteur_.at(static_cast<std::size_t>(roue)); }
    double CoupleFrein(int roue) const { return frein_.at(static_cast<std::size_t>(roue)); }
    // Signed forward speed, m/s (tests set it directly).
    double VitesseAvant() const { return vitesse_; }
    void VitesseAvant(double v) { vitesse_ = v; }

private:
    DimensionsTracteur dimensions_;
    bool simule_ = false;
    Vector3d position_{0.0, 0.0, 0.0};
    double cap_ = 0.0;
    double vitesse_ = 0.0;
    std::array<double, NombreRoues> moteur_{}, frein_{}, braquage_{};
};
