#pragma once

// What the NMEA decoder moves: it hands over every GGA fix whose latitude and longitude both
// parse, on the main thread, in arrival order.
class IVehiculeDeplacable
{
public:
    virtual ~IVehiculeDeplacable() = default;
    // Signed decimal degrees, WGS84 (south and west negative).
    virtual void DeplacementVehicule(double lat, double lon) = 0;
};
