#pragma once
#include <array>

// The tablet's own gyroscope through Qt Sensors, class-level. Only a real backend counts: the
// stand-in backends of a desktop ("dummy", "generic") leave it disabled.
class Gyroscope
{
public:
    Gyroscope() = delete;

    static bool Enabled();
    static void Enabled(bool actif);
    static std::array<float, 4> Attitude() { return attitude; } // x, y, z, w
    static std::array<float, 3> Gravity() { return gravity; }
    static std::array<float, 3> RotationRate();
    static std::array<float, 3> RotationRateUnbiased() { return RotationRate(); }
    static std::array<float, 3> UserAcceleration() { return userAcceleration; }
    static float UpdateInterval();

    static void Reinitialiser();

private:
    static inline std::array<float, 4> attitude{0, 0, 0, 1};
    static inline std::array<float, 3> gravity{};
    static inline std::array<float, 3> userAcceleration{};
};
