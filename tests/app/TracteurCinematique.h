#pragma once
#include "Vector3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Kinematic tractor about its rear axle; cap in degrees clockwise from north, wheels positive to the right.
struct Tracteur
{
    static constexpr double Deg = 180.0 / std::numbers::pi;
    static constexpr double VitesseKmh = 8.0;
    static constexpr double Empattement = 2.8;
    static constexpr double AntenneAvant = 1.2;
    static constexpr double RetardActionneur = 0.2;   // s
    static constexpr double VitesseActionneur = 30.0; // degrees a second

    double x = 0, z = 0, cap = 0, roue = 0;
    double v = VitesseKmh / 3.6;

    Vector3d Avant() const { return {std::sin(cap / Deg), 0, std::cos(cap / Deg)}; }
    Vector3d Antenne() const { return Vector3d(x, 0, z) + AntenneAvant * Avant(); }
    // Course over ground of the antenna, which swings with the yaw rate.
    double Route() const
    {
        const Vector3d a = Avant(), d(a.z, 0, -a.x);
        const double lacet = v / Empattement * std::tan(roue / Deg);
        const Vector3d va = v * a + (AntenneAvant * lacet) * d;
        return std::fmod(std::atan2(va.x, va.z) * Deg + 360.0, 360.0);
    }
    void Avancer(double cible, double dt)
    {
        const double dMax = VitesseActionneur * dt;
        roue = std::clamp(roue + std::clamp((cible - roue) / RetardActionneur * dt, -dMax, dMax), -30.0, 30.0);
        const Vector3d a = Avant();
        x += v * a.x * dt;
        z += v * a.z * dt;
        cap += v / Empattement * std::tan(roue / Deg) * Deg * dt;
    }
};
