#pragma once
#include "Vector3d.h"

#include <functional>

// WGS84 latitude, longitude and altitude to metres in the local frame of a field: the plane
// tangent to the ellipsoid at the reference point, x east, y up, z north. Creating one publishes
// the reference point to the shared position state through the hook the positioning layer sets.
class ConvertisseurPosition
{
public:
    ConvertisseurPosition(double referenceLatitude, double referenceLongitude, double referenceAltitude);

    // (east, up, north) in metres of the given point.
    Vector3d ConvertToLocalPos(double latitude, double longitude, double altitude) const;

    static Vector3d LatLonToECEF(double lat, double lon, double alt);
    static Vector3d ECEFToENU(const Vector3d& ecef, const Vector3d& refEcef, double refLat, double refLon);

    // Receives (latitude, longitude) of each new reference: the positioning layer writes them
    // into Localisation.RefLatitude / RefLongitude. None set: the reference is only kept here.
    static void DefinirPublicationReference(std::function<void(double, double)> publication);
    static void Reinitialiser();

    double ReferenceLatitude() const { return referenceLatitude; }
    double ReferenceLongitude() const { return referenceLongitude; }

private:
    double referenceLatitude;
    double referenceLongitude;
    Vector3d refECEF;
};
