#include "AzimutVrai.h"

#include <cmath>
#include <numbers>

double AzimutVrai::Calculer(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double rad = std::numbers::pi / 180.0;
    const double phi1 = lat1 * rad, phi2 = lat2 * rad, dl = (lon2 - lon1) * rad;
    double theta = std::atan2(std::sin(dl) * std::cos(phi2),
                              std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dl)) /
                   rad;
    if (theta < 0)
        theta += 360.0;
    // A tiny negative angle plus 360 rounds to 360 itself: keep the result below 360.
    if (theta >= 360.0)
        theta = 0.0;
    return theta;
}
