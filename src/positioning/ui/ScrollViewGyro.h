#pragma once
#include <string>

// Read-out of the tablet's own motion sensors, refreshed twice a second while shown.
class ScrollViewGyro
{
public:
    static constexpr double Intervalle = 0.5;

    ScrollViewGyro();
    ~ScrollViewGyro();
    ScrollViewGyro(const ScrollViewGyro&) = delete;
    ScrollViewGyro& operator=(const ScrollViewGyro&) = delete;

    // Showing enables the gyroscope; hiding leaves it enabled.
    void Activer(bool actif);
    bool Actif() const { return actif_; }
    void UpdateUIText();

    std::string textEnabled, textAttitude, textGravity, textRotationRate, textRotationRateUnbiased, textUpdateInterval,
        textUserAcceleration;

private:
    bool actif_ = false;
    double temps_ = 0;
    int idFrame_ = 0;
};
