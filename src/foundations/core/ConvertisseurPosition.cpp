/*
 * Converts geodetic positions to metres around a fixed reference in two steps: LatLonToECEF gives
 * earth-centred coordinates, then ECEFToENU rotates the offset from the reference into local axes.
 * The constructor computes the reference's earth-centred position once, so a conversion only has
 * to process the new point. The publication hook is shared by all instances and is called during
 * construction, so it must be set beforehand to receive a reference.
 */
#include "ConvertisseurPosition.h"

#include <cmath>

namespace
{
constexpr double Pi = 3.141592653589793;
// The 14-decimal WGS84 values, used for the reference and every fix alike.
constexpr double DemiGrandAxe = 6378137.0;
constexpr double Excentricite2 = 0.00669437999014;
constexpr double UnMoinsExcentricite2 = 0.99330562000986;

std::function<void(double, double)> publication;

double Radians(double degres) { return (degres * Pi) / 180.0; }
} // namespace

ConvertisseurPosition::ConvertisseurPosition(double latitude, double longitude, double altitude)
    : referenceLatitude(latitude), referenceLongitude(longitude), refECEF(LatLonToECEF(latitude, longitude, altitude))
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (publication)
        publication(latitude, longitude);
}

Vector3d ConvertisseurPosition::ConvertToLocalPos(double latitude, double longitude, double altitude) const
{
    return ECEFToENU(LatLonToECEF(latitude, longitude, altitude), refECEF, referenceLatitude, referenceLongitude);
}

Vector3d ConvertisseurPosition::LatLonToECEF(double lat, double lon, double alt)
{
    double phi = Radians(lat), lambda = Radians(lon);
    double sinPhi = std::sin(phi);
    // Radius of curvature in the prime vertical: 6378137 m at the equator, slightly more towards
    // the poles.
    double N = DemiGrandAxe / std::sqrt(sinPhi * (sinPhi * -Excentricite2) + 1.0);
    return {(N + alt) * std::cos(phi) * std::cos(lambda), (N + alt) * std::cos(phi) * std::sin(lambda),
            (N * UnMoinsExcentricite2 + alt) * sinPhi};
}

Vector3d ConvertisseurPosition::ECEFToENU(const Vector3d& ecef, const Vector3d& refEcef, double refLat, double refLon)
{
    double phi = Radians(refLat), lambda = Radians(refLon);
    double sinPhi = std::sin(phi), cosPhi = std::cos(phi), sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
    double dX = ecef.x - refEcef.x, dY = ecef.y - refEcef.y, dZ = ecef.z - refEcef.z;
    double est = -sinLambda * dX + cosLambda * dY;
    double haut = cosPhi * cosLambda * dX + cosPhi * sinLambda * dY + sinPhi * dZ;
    double nord = -sinPhi * cosLambda * dX - sinPhi * sinLambda * dY + cosPhi * dZ;
    // Up goes in y, so the order is not the usual east, north, up.
    return {est, haut, nord};
}

void ConvertisseurPosition::DefinirPublicationReference(std::function<void(double, double)> p) { publication = std::move(p); }

void ConvertisseurPosition::Reinitialiser() { publication = nullptr; }
