/*
 * Fixes the numeric behaviour of Vector3d: lengths, angles, projection, exact equality, hashing,
 * conversion to single precision and text. Comparisons are exact where the result is representable
 * or equality itself is under test, and use a tolerance for most angles. Degenerate input, such as
 * a zero vector or a zero projection axis, must give a defined value instead of NaN. The last test
 * changes the process-wide numeric locale and puts it back, since the other text test expects a
 * decimal point.
 */
#include "LocaleVirgule.h"
#include "Vector3d.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <unordered_set>

namespace
{
// Having members x and y is enough for a type to be accepted as a path point by PathdToVerctor3d.
struct PointPlan
{
    double x, y;
};
} // namespace

TEST(Vector3d, NormalisationSousLeSeuilDonneLeVecteurNul)
{
    // The two lengths lie on either side of the cut-off: 1e-11 counts as no direction, while 2e-10
    // is still scaled to a full unit vector.
    EXPECT_EQ(Vector3d(1e-11, 0, 0).Normalized(), Vector3d::zero);
    EXPECT_EQ(Vector3d(2e-10, 0, 0).Normalized(), Vector3d(1, 0, 0));
    EXPECT_EQ(Vector3d(0, 0, 0).Normalized(), Vector3d::zero);
    Vector3d v(0, 3, 4);
    v.Normalize();
    EXPECT_DOUBLE_EQ(v.y, 0.6);
    EXPECT_DOUBLE_EQ(v.z, 0.8);
}

TEST(Vector3d, AnglesNonSignes)
{
    struct Cas
    {
        Vector3d a, b;
        double attendu;
    };
    const Cas cas[] = {
        {{1, 0, 0}, {0, 0, 0}, 0.0},
        {{1, 0, 0}, {-1, 0, 0}, 180.0},
        {{1, 0, 0}, {1, 1, 0}, 45.0},
        {{0, 0, 1}, {1, 0, 0}, 90.0},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(Vector3d::Angle(c.a, c.b), c.attendu, 1e-12) << c.a.ToString() << c.b.ToString();
}

TEST(Vector3d, AnglesSignesAutourDeLaVerticale)
{
    struct Cas
    {
        Vector3d de, vers;
        double attendu;
    };
    // The sign follows the cross product along the axis: (0, 0, 1) x (1, 0, 0) is (0, 1, 0), which
    // points up and gives +90, and swapping the two gives -90. Opposite vectors therefore give 0
    // here, although the unsigned Angle gives 180.
    const Cas cas[] = {
        {{0, 0, 1}, {1, 0, 0}, 90.0},   // north to east: clockwise, positive
        {{1, 0, 0}, {0, 0, 1}, -90.0},  // east to north
        {{0, 0, 1}, {-1, 0, 0}, -90.0}, // north to west
        {{0, 0, 1}, {0, 0, -1}, 0.0},   // opposite: no cross product, sign 0
        {{0, 0, 1}, {0, 0, 5}, 0.0},    // parallel
        {{0, 0, 0}, {1, 0, 0}, 0.0},    // zero vector
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(Vector3d::SignedAngle(c.de, c.vers, Vector3d::up), c.attendu, 1e-12)
            << c.de.ToString() << c.vers.ToString();
}

TEST(Vector3d, AnglesDeVecteursEgauxJamaisNaN)
{
    // Normalised dot products of these round above 1 without the clamp.
    const Vector3d vecteurs[] = {{0.1, 0.2, 0.3}, {1e8, 3, 7e-3}, {0.7, 0.7, 0.1}, {1.0 / 3, 2.0 / 3, 0.9}};
    for (const Vector3d& v : vecteurs)
    {
        // Exact comparison also rejects NaN, which equals nothing, and the arc cosine of a value
        // clamped to 1 is exactly 0.
        EXPECT_EQ(Vector3d::Angle(v, v), 0.0) << v.ToString();
        EXPECT_EQ(Vector3d::SignedAngle(v, v, Vector3d::up), 0.0) << v.ToString();
        // Scaling by 3 can round the components differently, so only the absence of NaN is
        // required here.
        Vector3d w = v * 3.0;
        EXPECT_FALSE(std::isnan(Vector3d::Angle(v, w)));
    }
}

TEST(Vector3d, MesuresEtProjection)
{
    EXPECT_EQ(Vector3d::Distance({0, 0, 0}, {3, 4, 0}), 5.0);
    EXPECT_EQ(Vector3d(0, 3, 4).Magnitude(), 5.0);
    EXPECT_EQ(Vector3d(1, 2, 3).SqrMagnitude(), 14.0);
    EXPECT_EQ(Vector3d::Dot({1, 2, 3}, {4, 5, 6}), 32.0);
    EXPECT_EQ(Vector3d::Cross({1, 0, 0}, {0, 1, 0}), Vector3d(0, 0, 1));
    EXPECT_EQ(Vector3d::Project({1, 2, 3}, {0, 0, 0}), Vector3d::zero);
    // The length of the axis must cancel out: the dot product 6 over the squared length 4 is 1.5,
    // and 1.5 times (0, 0, 2) is (0, 0, 3).
    EXPECT_EQ(Vector3d::Project({1, 2, 3}, {0, 0, 2}), Vector3d(0, 0, 3));
}

TEST(Vector3d, ArithmetiqueEtEgaliteExacte)
{
    Vector3d a(1, 2, 3), b(0.5, -1, 4);
    EXPECT_EQ(a + b, Vector3d(1.5, 1, 7));
    EXPECT_EQ(a - b, Vector3d(0.5, 3, -1));
    EXPECT_EQ(a * 2.0, Vector3d(2, 4, 6));
    EXPECT_EQ(2.0 * a, Vector3d(2, 4, 6));
    EXPECT_EQ(a / 2.0, Vector3d(0.5, 1, 1.5));
    EXPECT_TRUE(std::isinf((a / 0.0).x));
    // Negation is 0 - c, so a zero component stays +0.
    Vector3d n = -Vector3d(0, -1, 2);
    EXPECT_FALSE(std::signbit(n.x));
    EXPECT_EQ(n, Vector3d(0, 1, -2));

    // In doubles 0.1 + 0.2 is slightly more than 0.3, so this fails as soon as equality gains a
    // tolerance.
    EXPECT_FALSE(Vector3d(0.1 + 0.2, 0, 0) == Vector3d(0.3, 0, 0));
    EXPECT_TRUE(Vector3d(0.1 + 0.2, 0, 0) != Vector3d(0.3, 0, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Vector3d(nan, 0, 0) == Vector3d(nan, 0, 0));
    EXPECT_TRUE(Vector3d(nan, 0, 0) != Vector3d(nan, 0, 0));
    EXPECT_TRUE(Vector3d(1, 2, 3).Equals(Vector3d(1, 2, 3)));
}

TEST(Vector3d, HashCoherentAvecLEgalite)
{
    // 0.0 and -0.0 compare equal, so they must hash alike or a hash set could hold both.
    EXPECT_EQ(Vector3d(0.0, 1, 2).GetHashCode(), Vector3d(-0.0, 1, 2).GetHashCode());
    std::unordered_set<Vector3d> ensemble{{1, 2, 3}, {1, 2, 3}, {3, 2, 1}};
    EXPECT_EQ(ensemble.size(), 2u);
}

TEST(Vector3d, ConversionsSimplePrecision)
{
    Vector3d v(4000000.3, 0, 0);
    // Near 4,000,000 neighbouring floats are 0.25 apart, so 4000000.3 lands on 4000000.25.
    EXPECT_EQ(Vector3d(v.ToVector3()).x, 4000000.25);
    EXPECT_EQ(Vector3d(Vector3(0.1f, 0, 0)).x, static_cast<double>(0.1f));

    std::vector<Vector3d> doubles{{1.5, 2, 3}, {4000000.3, 0, -1}};
    auto floats = Vector3Extensions::ToVector3Array(doubles);
    ASSERT_EQ(floats.size(), 2u);
    EXPECT_EQ(floats[1].x, 4000000.25f);
    auto retour = Vector3Extensions::ToVector3dArray(floats);
    ASSERT_EQ(retour.size(), 2u);
    EXPECT_EQ(retour[0], Vector3d(1.5, 2, 3));
    EXPECT_TRUE(Vector3Extensions::ToVector3Array({}).empty());
}

TEST(Vector3d, CheminPlanEnPoints)
{
    std::vector<PointPlan> chemin{{1, 2}, {3, 4}};
    // The second plan coordinate becomes z, and the separate argument fills y as a constant
    // height.
    auto points = Vector3d::PathdToVerctor3d(chemin, 0.5);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], Vector3d(1, 0.5, 2));
    EXPECT_EQ(points[1], Vector3d(3, 0.5, 4));
    EXPECT_TRUE(Vector3d::PathdToVerctor3d(std::vector<PointPlan>{}, 1.0).empty());
}

// The number format of the terminal: shortest round-trip digits, exponent form outside
// 1e-4..1e15 with a sign and two digits at least.
TEST(Vector3d, Texte)
{
    struct Cas
    {
        Vector3d v;
        const char* attendu;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Cas cas[] = {
        {{1.5, 0, -2.25}, "(1.5, 0, -2.25)"},
        {{0.1, 1e300, 3}, "(0.1, 1E+300, 3)"},
        {{1e15, 123456789012345, 1e14}, "(1E+15, 123456789012345, 100000000000000)"},
        {{0.0001, 0.00001, 1.25e-7}, "(0.0001, 1E-05, 1.25E-07)"},
        {{-0.0, 1234567.5, 4000000.25}, "(-0, 1234567.5, 4000000.25)"},
        {{std::nan(""), inf, -inf}, "(NaN, \u221E, -\u221E)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.v.ToString(), c.attendu);
}

TEST(Vector3d, TexteSelonLaLocaleCourante)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    const auto dossier = DossierLocaleVirgule();
    if (!LocaleAVirgule(dossier))
        GTEST_SKIP() << "aucune locale à virgule décimale sur cette machine";
    // Formatted while the comma locale is active; the old locale is restored before the check.
    // Only the decimal mark changes, so the comma and space between components stay the same.
    const std::string texte = Vector3d(1.5, 0, -2.5e-9).ToString();
    std::setlocale(LC_NUMERIC, avant.c_str());
    unsetenv("LOCPATH");
    std::filesystem::remove_all(dossier);
    EXPECT_EQ(texte, "(1,5, 0, -2,5E-09)");
}
