/*
 * Computes headings, planar and geodesic distances, mesh areas and interpolation from the
 * arguments alone, with no state kept between calls. Both CalculCap overloads rely on CapEntre,
 * and both parallel tests on DifferenceRepliee, so each pair shares one folding rule. Headings and
 * the two-point Distance use x and z only, whereas segment distances and triangle areas are fully
 * 3D.
 */
#include "Calcul.h"

#include <cmath>
#include <stdexcept>

namespace
{
constexpr double DeuxPi = 6.283185307179586;
constexpr double Pi = 3.141592653589793;

double CapEntre(double dx, double dz)
{
    // atan2(0, 0) would give 0, which reads as due north, so the sentinel is returned instead.
    // Points that differ only in height end here too.
    if (dx == 0.0 && dz == 0.0)
        return Calcul::CapIndefini;
    // East comes first so that angles grow clockwise from north: (1, 0) gives pi/2, and (-1, 0)
    // gives -pi/2, folded below to 3pi/2.
    double h = std::atan2(dx, dz);
    if (h < 0.0)
        h += DeuxPi;
    if (h >= DeuxPi)
        h -= DeuxPi; // a tiny negative angle rounds up to exactly 2pi
    return h;
}

double DifferenceRepliee(double cap1Deg, double cap2Deg)
{
    // fmod keeps the result strictly between -360 and 360, so one correction is enough. From 350
    // to 10 the raw -340 becomes 20.
    double d = std::fmod(cap2Deg - cap1Deg, 360.0);
    if (d < -180.0)
        d += 360.0;
    if (d > 180.0)
        d -= 360.0;
    return d;
}
} // namespace

double Calcul::CalculCap(const std::vector<Vector3d>& points, int i)
{
    // The 1 is added to the index rather than taken from the size, which would wrap around on an
    // empty list.
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= points.size())
        throw std::out_of_range("CalculCap : index hors de la liste de points");
    const Vector3d& a = points[static_cast<std::size_t>(i)];
    const Vector3d& b = points[static_cast<std::size_t>(i) + 1];
    return CapEntre(b.x - a.x, b.z - a.z);
}

double Calcul::CalculCap(const Vector3d& pos, const Vector3d& posPrec) { return CapEntre(pos.x - posPrec.x, pos.z - posPrec.z); }

// Unlike CalculCap, west stays at -pi/2 and a zero vector gives 0, not CapIndefini.
double Calcul::DirectionAvAr(const Vector3d& direction) { return std::atan2(direction.x, direction.z); }

double Calcul::NormalizeAngle(double angle)
{
    // Exactly Pi and -Pi are left as they are; 7.0 becomes about 0.717.
    while (angle > Pi)
        angle -= DeuxPi;
    while (angle < -Pi)
        angle += DeuxPi;
    return angle;
}

bool Calcul::EstParallele(double cap1Deg, double cap2Deg, double toleranceDeg)
{
    // d lies in [0, 180], so the second test catches opposite senses: 10 and 188 give 178, which
    // is 2 away from 180 and passes a tolerance of 3.
    double d = std::fabs(DifferenceRepliee(cap1Deg, cap2Deg));
    return d < toleranceDeg || std::fabs(d - 180.0) < toleranceDeg;
}

bool Calcul::EstParalleleMemeSens(double cap1Deg, double cap2Deg, double toleranceDeg)
{
    // The inclusive comparison lets a zero tolerance accept identical headings, which EstParallele
    // would reject.
    return std::fabs(DifferenceRepliee(cap1Deg, cap2Deg)) <= toleranceDeg;
}

double Calcul::Distance(double east1, double north1, double east2, double north2)
{
    double de = east1 - east2, dn = north1 - north2;
    return std::sqrt(de * de + dn * dn);
}

double Calcul::Distance(const Vector3d& p1, const Vector3d& p2)
{
    double dx = p1.x - p2.x, dz = p1.z - p2.z;
    if (dx == 0.0 && dz == 0.0)
        return 0.0;
    return std::sqrt(dz * dz + dx * dx);
}

double Calcul::DistancePointToSegmentSqr(const Vector3d& point, const Vector3d& debut, const Vector3d& fin)
{
    Vector3d ab = fin - debut, ap = point - debut;
    double longueur2 = ab.SqrMagnitude();
    // A segment reduced to a point would divide by zero below, so the distance to that point is
    // used.
    if (longueur2 == 0.0)
        return ap.SqrMagnitude();
    // Clamping makes points beyond an end measure to that end. For a segment from (0, 0, 0) to
    // (10, 0, 0) and the point (13, 0, 4), t drops from 1.3 to 1 and the result is 25.
    double t = Clamp01(Vector3d::Dot(ap, ab) / longueur2);
    return (point - (debut + ab * t)).SqrMagnitude();
}

double Calcul::DistancePointToSegment(const Vector3d& point, const Vector3d& debut, const Vector3d& fin)
{
    return std::sqrt(DistancePointToSegmentSqr(point, debut, fin));
}

double Calcul::DistanceLigne(const Vector3d& v, const Vector3d& p2, const Vector3d& p1)
{
    double dx = p2.x - p1.x, dz = p2.z - p1.z;
    if (dx == 0.0 && dz == 0.0)
        return 0.0;
    // Cross product divided by the line's length. With P1 (0, 0), P2 (0, 10) and v (3, 5) in x, z,
    // this is 30 / 10 = 3, on the right; swapping P1 and P2 flips the sign.
    return (v.x * dz - v.z * dx + p2.x * p1.z - p2.z * p1.x) / std::sqrt(dz * dz + dx * dx);
}

int Calcul::CoterDeLaLigne(const Vector3d& A, const Vector3d& B, const Vector3d& P, const Vector3d& direction)
{
    Vector3d d = (B - A).Normalized();
    // Turning the line to face the travel direction makes the answer independent of the order of A
    // and B, except when travel is exactly perpendicular.
    if (Vector3d::Dot(d, direction.Normalized()) < 0.0)
        d = -d;
    double w = (P.z - A.z) * d.x - (P.x - A.x) * d.z;
    if (w > 0.0)
        return 0;
    if (w < 0.0)
        return 1;
    return 2;
}

double Calcul::DistanceMetreR(double lat1, double lon1, double lat2, double lon2)
{
    const double radian = Pi / 180.0;
    double phi1 = lat1 * radian, phi2 = lat2 * radian;
    double dLambda = lon2 * radian - lon1 * radian;
    double s1 = std::sin((phi2 - phi1) / 2.0), s2 = std::sin(dLambda / 2.0);
    double a = s1 * s1 + std::cos(phi1) * std::cos(phi2) * s2 * s2;
    // This is half the central angle, hence the factor 2 below. One degree of latitude gives about
    // 111195 m.
    double g = std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
    return 2.0 * g * 6371.0 * 1000.0;
}

double Calcul::DistanceVincenty(double lat1, double lon1, double lat2, double lon2)
{
    const double f = 0.0033528106647474805, unMoinsF = 0.9966471893352525, b = 6356752.314245179;
    const double radian = Pi / 180.0;
    double U1 = std::atan(unMoinsF * std::tan(lat1 * radian));
    double U2 = std::atan(unMoinsF * std::tan(lat2 * radian));
    double L = (lon2 - lon1) * radian;
    // The longitude difference is the first guess for lambda, which each pass then refines.
    double lambda = L;
    double sinU1 = std::sin(U1), cosU1 = std::cos(U1), sinU2 = std::sin(U2), cosU2 = std::cos(U2);
    double sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    bool converge = false;
    for (int passe = 0; passe < 100; ++passe)
    {
        double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        double t1 = cosU2 * sinLambda, t2 = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(t1 * t1 + t2 * t2);
        // Coincident points leave here, before sinAlpha divides by sinSigma.
        if (sinSigma == 0.0)
            return 0.0;
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1.0 - sinAlpha * sinAlpha;
        cos2SigmaM = cosSigma - 2.0 * sinU1 * sinU2 / cos2Alpha;
        // On the equator the quotient above is 0 / 0, and the NaN would otherwise spread into
        // lambda.
        if (std::isnan(cos2SigmaM))
            cos2SigmaM = 0.0; // both points on the equator
        double C = 0.00020955066654671753 * cos2Alpha * (4.0 + f * (4.0 - 3.0 * cos2Alpha));
        double precedent = lambda;
        lambda = L + (1.0 - C) * f * sinAlpha *
                         (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2.0 * cos2SigmaM * cos2SigmaM - 1.0)));
        // The tolerance is in radians, far below a millimetre on the ground.
        if (std::fabs(lambda - precedent) <= 1e-12)
        {
            converge = true;
            break;
        }
    }
    // NaN compares false with everything, so callers need std::isnan to detect this case.
    if (!converge)
        return std::nan("");
    double u2 = cos2Alpha * 272331606107.5547 / 40408299984661.445;
    double A = 1.0 + u2 / 16384.0 * (4096.0 + u2 * (-768.0 + u2 * (320.0 - 175.0 * u2)));
    double B = u2 / 1024.0 * (256.0 + u2 * (-128.0 + u2 * (74.0 - 47.0 * u2)));
    double deltaSigma =
        B * sinSigma *
        (cos2SigmaM + B / 4.0 *
                          (cosSigma * (2.0 * cos2SigmaM * cos2SigmaM - 1.0) -
                           B / 6.0 * cos2SigmaM * (4.0 * sinSigma * sinSigma - 3.0) * (4.0 * cos2SigmaM * cos2SigmaM - 3.0)));
    return b * A * (sigma - deltaSigma);
}

double Calcul::AireMaillage(const Maillage& m)
{
    // Checked before the loop so that i + 1 and i + 2 stay inside the index list.
    if (m.indices.size() % 3 != 0)
        throw std::out_of_range("CalculerSurfaceEnHectares : liste d'indices incomplète");
    double somme = 0.0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3)
    {
        const Vector3& p = m.sommets.at(static_cast<std::size_t>(m.indices[i]));
        const Vector3& q = m.sommets.at(static_cast<std::size_t>(m.indices[i + 1]));
        const Vector3& r = m.sommets.at(static_cast<std::size_t>(m.indices[i + 2]));
        // Half the cross product is the triangle's true sloped area, not its footprint:
        // perpendicular sides of 3 and 4 give 6.
        somme += static_cast<double>(Vector3::Cross(q - p, r - p).Magnitude() * 0.5f);
    }
    return somme;
}

double Calcul::CalculerSurfaceEnHectares(const std::vector<const Maillage*>& maillages)
{
    // Null entries add nothing. Rounding waits for the total: thirty meshes of 40 m2 make 0.12 ha,
    // while rounding each one first would give 0.
    double somme = 0.0;
    for (const Maillage* m : maillages)
        if (m)
            somme += AireMaillage(*m);
    // Rounding of the hundredths: nearest, ties to even (the default rounding mode).
    return std::nearbyint(somme / 10000.0 * 100.0) / 100.0;
}

double Calcul::CalculerSurfaceEnHectares(const std::vector<Maillage>& maillages)
{
    // The pointers refer to the caller's meshes, avoiding copies, and are used only during this
    // call.
    std::vector<const Maillage*> pointeurs;
    pointeurs.reserve(maillages.size());
    for (const Maillage& m : maillages)
        pointeurs.push_back(&m);
    return CalculerSurfaceEnHectares(pointeurs);
}

double Calcul::SmoothStep(double from, double to, double t)
{
    t = Clamp01(t);
    // This is 3t^2 - 2t^3, flat at both ends: t = 0.25 gives 0.15625.
    double w = t * (3.0 * t) - t * (t * 2.0 * t);
    return w * to + (1.0 - w) * from;
}
