/*
 * Checks the geometry helpers in Calcul against values worked out by hand and, for long distances,
 * against GeographicLib. Plane headings are in radians, from +z towards +x, while the parallelism
 * checks work in degrees. Exact comparisons are used where the result should be exact, and a
 * tolerance for distances on the Earth. The tests share only the constant Pi, so they can run in
 * any order.
 */
#include "Calcul.h"

#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
constexpr double Pi = 3.141592653589793;
}

TEST(Calcul, Caps)
{
    struct Cas
    {
        Vector3d vers;
        double attendu;
    };
    // The last case differs from the origin only in height, so it has no horizontal direction and
    // must give the undefined heading.
    const Cas cas[] = {
        {{0, 0, 1}, 0.0}, {{1, 0, 0}, Pi / 2}, {{0, 0, -1}, Pi}, {{-1, 0, 0}, 3 * Pi / 2}, {{0, 5, 0}, Calcul::CapIndefini},
    };
    for (const Cas& c : cas)
    {
        // This overload takes the target first and the origin second; the list overload goes from
        // the point at the index to the one after it.
        EXPECT_DOUBLE_EQ(Calcul::CalculCap(c.vers, Vector3d::zero), c.attendu) << c.vers.ToString();
        EXPECT_DOUBLE_EQ(Calcul::CalculCap(std::vector<Vector3d>{Vector3d::zero, c.vers}, 0), c.attendu);
    }
    EXPECT_EQ(Calcul::CapIndefini, 1.7976931348623157e308);
    // A tiny negative angle would round up to exactly 2 pi: it is brought back into [0, 2 pi).
    double h = Calcul::CalculCap(Vector3d(-1e-300, 0, 1), Vector3d::zero);
    EXPECT_GE(h, 0.0);
    EXPECT_LT(h, 2 * Pi);
    // Index i also needs point i + 1, so a single point fails at index 0, and a negative index is
    // refused too.
    EXPECT_THROW(Calcul::CalculCap(std::vector<Vector3d>{Vector3d::zero}, 0), std::out_of_range);
    EXPECT_THROW(Calcul::CalculCap(std::vector<Vector3d>{Vector3d::zero, Vector3d::up}, -1), std::out_of_range);

    // The same direction gives 3 pi / 2 from CalculCap; this function keeps the signed angle.
    EXPECT_DOUBLE_EQ(Calcul::DirectionAvAr({-1, 0, 0}), -Pi / 2);
    EXPECT_DOUBLE_EQ(Calcul::NormalizeAngle(3 * Pi), Pi);
    // The result may stay negative: -7 + 2 pi is about -0.717, so this does not normalise to [0, 2
    // pi).
    EXPECT_DOUBLE_EQ(Calcul::NormalizeAngle(-7.0), -7.0 + 2 * Pi);
}

TEST(Calcul, Parallelisme)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 10 and 191 are 181 degrees apart, hence 1 degree from opposite: parallel within 2, but not
    // in the same sense.
    EXPECT_TRUE(Calcul::EstParallele(10, 191, 2));
    EXPECT_FALSE(Calcul::EstParalleleMemeSens(10, 191, 2));
    // The gap is measured across north: 359 to 4 is 5 degrees, and a gap equal to the tolerance is
    // accepted here. EstParallele below refuses that same equality.
    EXPECT_TRUE(Calcul::EstParalleleMemeSens(359, 4, 5));
    EXPECT_FALSE(Calcul::EstParallele(0, 5, 5));
    EXPECT_TRUE(Calcul::EstParallele(-350, 12, 3));
    EXPECT_FALSE(Calcul::EstParallele(nan, 0, 5));
    EXPECT_FALSE(Calcul::EstParalleleMemeSens(0, nan, 5));
}

TEST(Calcul, DistancesEtCotes)
{
    EXPECT_EQ(Calcul::Distance(0, 0, 3, 4), 5.0);
    // Height is ignored: only the 3 and 4 along x and z count.
    EXPECT_EQ(Calcul::Distance(Vector3d(0, 100, 0), Vector3d(3, -7, 4)), 5.0);
    EXPECT_EQ(Calcul::Distance(Vector3d(1, 2, 3), Vector3d(1, 9, 3)), 0.0);

    Vector3d p1(0, 0, 0), p2(0, 0, 1);
    EXPECT_DOUBLE_EQ(Calcul::DistanceLigne({1, 0, 0}, p2, p1), 1.0);
    // The line is unbounded, so z = 7 changes nothing. The sign gives the side and flips when the
    // two points are swapped, as the next check shows.
    EXPECT_DOUBLE_EQ(Calcul::DistanceLigne({-2, 0, 7}, p2, p1), -2.0);
    EXPECT_DOUBLE_EQ(Calcul::DistanceLigne({-2, 0, 7}, p1, p2), 2.0);
    EXPECT_EQ(Calcul::DistanceLigne({5, 0, 5}, p1, p1), 0.0);

    // The answer depends on the direction of travel, not on how the line was drawn: 1 is right of
    // travel, 0 left, 2 on the line, even beyond its ends.
    EXPECT_EQ(Calcul::CoterDeLaLigne(p1, p2, {1, 0, 0}, {0, 0, 1}), 1);
    EXPECT_EQ(Calcul::CoterDeLaLigne(p1, p2, {1, 0, 0}, {0, 0, -1}), 0);
    EXPECT_EQ(Calcul::CoterDeLaLigne(p2, p1, {1, 0, 0}, {0, 0, 1}), 1); // drawn B -> A: same side
    EXPECT_EQ(Calcul::CoterDeLaLigne(p1, p2, {0, 0, 5}, {0, 0, 1}), 2);

    // Past the end, the nearest point is p2 itself, 5 away along x and 4 along z. Unlike Distance,
    // the segment functions also count height.
    EXPECT_DOUBLE_EQ(Calcul::DistancePointToSegment({5, 0, 5}, p1, p2), std::sqrt(25.0 + 16.0));
    EXPECT_DOUBLE_EQ(Calcul::DistancePointToSegment({3, 4, 0}, p1, p1), 5.0);
    EXPECT_DOUBLE_EQ(Calcul::DistancePointToSegmentSqr({2, 1, 0.5}, p1, p2), 5.0);
    EXPECT_DOUBLE_EQ(Calcul::GetLength({2, 3, 6}), 7.0);
    EXPECT_DOUBLE_EQ(Calcul::GetLengthSquared({2, 3, 6}), 49.0);
}

TEST(Calcul, DistancesTerrestres)
{
    EXPECT_EQ(Calcul::DistanceVincenty(45.5, 3.2, 45.5, 3.2), 0.0);
    EXPECT_NEAR(Calcul::DistanceVincenty(0, 0, 1, 0), 110574.39, 0.005);
    EXPECT_NEAR(Calcul::DistanceVincenty(0, 0, 0, 179), 19926188.85, 0.005);
    // Nearly antipodal points do not converge, and the function reports this as NaN, which callers
    // must test for.
    EXPECT_TRUE(std::isnan(Calcul::DistanceVincenty(0, 0, 0, 179.7)));
    // The spherical formula gives about 620 m more than the ellipsoid for the same degree:
    // 6,371,000 x pi / 180.
    EXPECT_NEAR(Calcul::DistanceMetreR(0, 0, 1, 0), 111194.93, 0.005);
}

TEST(Calcul, VincentyContreLaGeodesiqueDeReference)
{
    struct Paire
    {
        double lat1, lon1, lat2, lon2;
    };
    const Paire paires[] = {
        {48.5, 2.25, 48.509, 2.25},       // 1 km north
        {48.5, 2.25, 48.5, 2.2501},       // a few metres
        {45.0, 0.0, 45.0000001, 0.0000001}, // centimetres
        {-33.9, 151.2, 51.5, -0.12},      // Sydney - London
        {0, 179.5, 0.5, -179.5},          // across the date line
        {10, 179.9, -10, -179.9},
        {89.9, 0, 89.9, 180},             // over the pole
        {-60, 20, 60, -150},
        {0, 0, 0.5, 179.0},               // long, still converging
        {40, -74, -40, 105},              // near-antipodal: may not converge
        {0, 0, 0, 179.7},
        {0.1, 0, -0.1, 179.8},
    };
    const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
    int convergees = 0;
    for (const Paire& p : paires)
    {
        double reference;
        wgs84.Inverse(p.lat1, p.lon1, p.lat2, p.lon2, reference);
        double v = Calcul::DistanceVincenty(p.lat1, p.lon1, p.lat2, p.lon2);
        if (std::isnan(v))
            continue;
        ++convergees;
        EXPECT_NEAR(v, reference, 1e-3) << p.lat1 << "," << p.lon1 << " -> " << p.lat2 << "," << p.lon2;
    }
    // Without this floor, a function returning NaN for every pair would pass; at most three of the
    // twelve may be skipped.
    EXPECT_GE(convergees, 9);
}

TEST(Calcul, SurfacesEtConversions)
{
    Maillage carre;
    carre.sommets = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
    carre.indices = {0, 1, 2, 0, 2, 3};
    EXPECT_EQ(Calcul::CalculerSurfaceEnHectares(std::vector<Maillage>{carre}), 1.00);
    EXPECT_EQ(Calcul::CalculerSurfaceEnHectares(std::vector<Maillage>{}), 0.0);

    // Ties to even on the hundredths: 1250 m2 gives 0.12, 3750 m2 gives 0.38.
    auto rectangle = [](float l, float h) {
        Maillage m;
        m.sommets = {{0, 0, 0}, {l, 0, 0}, {l, 0, h}, {0, 0, h}};
        m.indices = {0, 1, 2, 0, 2, 3};
        return m;
    };
    // 0.125 and 0.375 are exact in binary, so these are true ties; rounding halves up would give
    // 0.13 here.
    EXPECT_EQ(Calcul::CalculerSurfaceEnHectares(std::vector<Maillage>{rectangle(50, 25)}), 0.12);
    EXPECT_EQ(Calcul::CalculerSurfaceEnHectares(std::vector<Maillage>{rectangle(75, 50)}), 0.38);
    // A tilted triangle counts its true surface; a mesh without indices adds nothing.
    Maillage incline;
    incline.sommets = {{0, 0, 0}, {100, 100, 0}, {0, 0, 100}};
    incline.indices = {0, 1, 2};
    // The slope measures 141.42 x 100 / 2 = 7071 m2, and the square brings the total to 17,071 m2.
    // The null pointer is skipped.
    EXPECT_EQ(Calcul::CalculerSurfaceEnHectares(std::vector<const Maillage*>{&incline, nullptr, &carre}), 1.71);
    Maillage bancal = carre;
    // Five indices leave the second triangle without its third corner, which must throw rather
    // than yield a partial area.
    bancal.indices.pop_back();
    EXPECT_THROW(Calcul::CalculerSurfaceEnHectares(std::vector<Maillage>{bancal}), std::out_of_range);

    EXPECT_EQ(Calcul::SmoothStep(0, 10, 0.5), 5.0);
    // The factor is clamped to [0, 1], so 1.5 stops at the end value and -1 at the start value.
    EXPECT_EQ(Calcul::Lerp(2, 4, 1.5), 4.0);
    EXPECT_EQ(Calcul::Lerp(2, 4, -1), 2.0);
    EXPECT_EQ(Calcul::Clamp01(0.25), 0.25);
    EXPECT_EQ(Calcul::ToRadians(180), Pi);
    EXPECT_EQ(Calcul::MetreEnCm(1.5), 150.0);
    EXPECT_EQ(Calcul::CmEnMetre(150), 1.5);
    EXPECT_EQ(Calcul::ConvertirMetresCarresEnHectares(25000), 2.5);
}
