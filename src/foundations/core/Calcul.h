#pragma once
#include "Maillage.h"
#include "Vector3d.h"

#include <cmath>
#include <vector>

// Stateless geometry and geodesy. Local frame: x east, y up, z north, metres. A heading is the
// angle clockwise from north, atan2(dx, dz), in radians unless a parameter ends in "Deg".
// Latitudes and longitudes are signed decimal degrees on WGS84.
class Calcul
{
public:
    // Returned as the heading between two equal positions.
    static constexpr double CapIndefini = 1.7976931348623157e308;

    // Heading from point i to point i + 1, in [0, 2pi); needs 0 <= i <= size - 2 (else
    // std::out_of_range).
    static double CalculCap(const std::vector<Vector3d>& copieListeDePoints, int i);
    // Heading from posPrec to pos, in [0, 2pi).
    static double CalculCap(const Vector3d& pos, const Vector3d& posPrec);
    // atan2(x, z) of a direction, in (-pi, pi].
    static double DirectionAvAr(const Vector3d& direction);
    // Into [-pi, pi]; the angle must be finite.
    static double NormalizeAngle(double angle);
    // Parallel in either sense: the folded difference, or its distance to 180, strictly below
    // the tolerance.
    static bool EstParallele(double cap1Deg, double cap2Deg, double toleranceDeg);
    // Parallel and in the same sense: folded difference at most the tolerance.
    static bool EstParalleleMemeSens(double cap1Deg, double cap2Deg, double toleranceDeg);

    static double Distance(double east1, double north1, double east2, double north2);
    // Horizontal distance (y ignored).
    static double Distance(const Vector3d& position1, const Vector3d& position2);
    // 3D distance from the point to the closest point of the segment.
    static double DistancePointToSegment(const Vector3d& point, const Vector3d& segmentStart, const Vector3d& segmentEnd);
    static double DistancePointToSegmentSqr(const Vector3d& point, const Vector3d& segmentStart,
                                            const Vector3d& segmentEnd);
    // Signed horizontal distance to the line P1-P2, positive on the right of P1 -> P2; 0 when
    // P1 and P2 coincide. Note the argument order.
    static double DistanceLigne(const Vector3d& vehicule, const Vector3d& refABLineP2, const Vector3d& refABLineP1);
    // Side of line A-B on which P lies, the line taken in the direction of travel:
    // 0 left, 1 right, 2 on the line.
    static int CoterDeLaLigne(const Vector3d& A, const Vector3d& B, const Vector3d& P, const Vector3d& directionVehicule);
    static double GetLength(const Vector3d& v) { return std::sqrt(v.z * v.z + (v.x * v.x + v.y * v.y)); }
    static double GetLengthSquared(const Vector3d& v) { return v.z * v.z + (v.x * v.x + v.y * v.y); }

    // Haversine on a sphere of radius 6371 km, metres.
    static double DistanceMetreR(double lat1, double lon1, double lat2, double lon2);
    // Vincenty's inverse formula on WGS84, metres; NaN when it does not converge (nearly
    // antipodal points).
    static double DistanceVincenty(double lat1, double lon1, double lat2, double lon2);

    // Total triangle area in hectares, rounded to 2 decimals (ties to even). Index lists must be
    // whole triangles naming existing vertices (else std::out_of_range).
    static double CalculerSurfaceEnHectares(const std::vector<Maillage>& maillages);
    static double CalculerSurfaceEnHectares(const std::vector<const Maillage*>& maillages);
    static double ConvertirMetresCarresEnHectares(double surfaceEnMetresCarres) { return surfaceEnMetresCarres / 10000.0; }
    static double MetreEnCm(double metre) { return metre * 100.0; }
    static double CmEnMetre(double cm) { return cm / 100.0; }
    static double ToRadians(double degrees) { return degrees * 0.017453292519943295; }
    static double Clamp01(double value) { return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value); }
    static double Lerp(double a, double b, double t) { return (b - a) * Clamp01(t) + a; }
    static double SmoothStep(double from, double to, double t);

private:
    static double AireMaillage(const Maillage& m);
};
