#pragma once

// True azimuth between two positions (signed decimal degrees), in degrees in [0, 360).
class AzimutVrai
{
public:
    AzimutVrai() = delete;
    static double Calculer(double lat1, double lon1, double lat2, double lon2);
};
