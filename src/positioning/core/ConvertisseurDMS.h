#pragma once
#include <string_view>

// Degrees-and-minutes coordinates of NMEA ("4807.038N", "01131.000E") to decimal degrees.
class ConvertisseurDMS
{
public:
    // Longer texts are no coordinate.
    static constexpr std::size_t TailleMaxCoordonnee = 64;

    // Signed decimal degrees (south and west negative), NaN when the text is no coordinate,
    // including minutes outside 0..60 and a latitude beyond 90 degrees or a longitude beyond 180.
    double DMSEnDecimal(std::string_view coord) const;
    // The same on the coordinate followed by its hemisphere field, without joining them.
    double DMSEnDecimal(std::string_view coord, std::string_view hemisphere) const;
};
