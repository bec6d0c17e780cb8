#pragma once
#include "ConvertisseurPosition.h"
#include "Vector3d.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

// What a receiver would send for a point of the local frame: GGA and VTG sentences with their
// checksums, and the latitude/longitude of a local point found by inverting the converter.
namespace PhrasesNmea
{
inline std::string AvecSomme(const std::string& corps)
{
    unsigned char somme = 0;
    for (char c : corps)
        somme ^= static_cast<unsigned char>(c);
    char fin[8];
    std::snprintf(fin, sizeof fin, "*%02X\r\n", somme);
    return "$" + corps + fin;
}

// "ddmm.mmmmmmmm" (latitude) or "dddmm.mmmmmmmm" (longitude) with its hemisphere letter.
inline std::string Minutes(double degres, int chiffresDegres, char positif, char negatif)
{
    const char h = degres < 0 ? negatif : positif;
    degres = std::fabs(degres);
    const int d = static_cast<int>(degres);
    char texte[48];
    std::snprintf(texte, sizeof texte, "%0*d%011.8f,%c", chiffresDegres, d, (degres - d) * 60.0, h);
    return texte;
}

// Fix quality 4 (RTK fixed) unless another is given.
inline std::string Gga(double lat, double lon, int qualite = 4)
{
    return AvecSomme("GPGGA,123519.00," + Minutes(lat, 2, 'N', 'S') + "," + Minutes(lon, 3, 'E', 'W') + "," +
                     std::to_string(qualite) + ",12,0.9,45.4,M,46.9,M,1.0,0004");
}

inline std::string Vtg(double capDegres, double vitesseKmh)
{
    char texte[96];
    std::snprintf(texte, sizeof texte, "GPVTG,%.2f,T,,M,%.3f,N,%.3f,K,D", capDegres, vitesseKmh / 1.852, vitesseKmh);
    return AvecSomme(texte);
}

// Latitude and longitude whose local position (east x, north z) is the one given, to well
// under a millimetre.
inline std::pair<double, double> VersGeo(const ConvertisseurPosition& c, double x, double z)
{
    constexpr double MetresParDegre = 111320.0;
    const double lat0 = c.ReferenceLatitude();
    const double cosLat = std::cos(lat0 * 3.14159265358979323846 / 180.0);
    double lat = lat0 + z / MetresParDegre, lon = c.ReferenceLongitude() + x / (MetresParDegre * cosLat);
    for (int i = 0; i < 6; ++i)
    {
        const Vector3d p = c.ConvertToLocalPos(lat, lon, 0.0);
        lat += (z - p.z) / MetresParDegre;
        lon += (x - p.x) / (MetresParDegre * cosLat);
    }
    return {lat, lon};
}
} // namespace PhrasesNmea
