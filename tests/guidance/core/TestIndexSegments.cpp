#include "Calcul.h"
#include "IndexSegments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{
// The scan the index stands in for: the first segment of smallest squared distance.
IndexSegments::Resultat Balayage(const std::vector<Vector3d>& l, const Vector3d& p)
{
    IndexSegments::Resultat r;
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
    {
        const double d = Calcul::DistancePointToSegmentSqr(p, l[i], l[i + 1]);
        if (!r.trouve || d < r.distance)
            r = {true, d, i};
    }
    return r;
}

// A random walk with repeated points, back-tracking over itself (equal distances) and a
// few long jumps, heights 0.2 as recorded.
std::vector<Vector3d> Marche(std::mt19937& gen, int n)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<Vector3d> l{{0, 0.2, 0}};
    for (int i = 1; i < n; ++i)
    {
        const Vector3d& a = l.back();
        const int genre = static_cast<int>(gen() % 20);
        if (genre == 0)
            l.push_back(a); // a repeated point
        else if (genre == 1 && l.size() > 2)
            l.push_back(l[l.size() - 2]); // straight back over the last segment
        else if (genre == 2)
            l.emplace_back(a.x + 500 * u(gen), 0.2, a.z + 500 * u(gen));
        else
            l.emplace_back(std::round((a.x + 3 * u(gen)) * 4) / 4, 0.2, std::round((a.z + 3 * u(gen) + 1) * 4) / 4);
    }
    return l;
}
} // namespace

// On random polylines, near and far points (a vehicle that jumps) and grid points that sit at
// exactly equal distances: the index gives the scan's segment and distance.
TEST(IndexSegments, CommeLeBalayage)
{
    for (unsigned graine : {1u, 2u, 3u, 4u, 5u})
    {
        std::mt19937 gen(graine);
        for (int n : {2, 3, 9, 17, 100, 2000})
        {
            const auto l = Marche(gen, n);
            const IndexSegments index(l);
            ASSERT_TRUE(index.Utilisable());
            std::uniform_real_distribution<double> u(-1.0, 1.0);
            for (int k = 0; k < 300; ++k)
            {
                const Vector3d& ancre = l[gen() % l.size()];
                const double portee = k % 3 == 0 ? 5000.0 : (k % 3 == 1 ? 20.0 : 1.0);
                Vector3d p(ancre.x + portee * u(gen), 0, ancre.z + portee * u(gen));
                if (k % 5 == 0)
                    p = Vector3d(std::round(p.x * 4) / 4, 0, std::round(p.z * 4) / 4);
                const auto attendu = Balayage(l, p);
                const auto r = index.LePlusProche(l, p);
                ASSERT_TRUE(r.trouve);
                ASSERT_EQ(r.segment, attendu.segment) << "graine " << graine << " n " << n << " k " << k;
                ASSERT_EQ(r.distance, attendu.distance);
                // With a bound from an earlier polyline: only a strictly nearer segment counts.
                for (double borne : {attendu.distance, std::nextafter(attendu.distance, 1e300), attendu.distance / 2})
                {
                    const auto b = index.LePlusProche(l, p, borne);
                    EXPECT_EQ(b.trouve, attendu.distance < borne);
                    if (b.trouve)
                    {
                        EXPECT_EQ(b.segment, attendu.segment);
                    }
                }
            }
        }
    }
}

// What cannot be indexed is scanned, with the scan's rule (the first segment, whatever its
// distance, when there is no bound).
TEST(IndexSegments, EntreesNonFiniesBalayees)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Vector3d> l{{0, 0.2, 0}, {0, 0.2, 10}, {5, 0.2, 10}};
    const IndexSegments index(l);
    const auto r = index.LePlusProche(l, Vector3d(nan, 0, 3));
    EXPECT_TRUE(r.trouve);
    EXPECT_EQ(r.segment, 0u);
    EXPECT_FALSE(index.LePlusProche(l, Vector3d(nan, 0, 3), 1.0).trouve);

    const std::vector<Vector3d> trou{{0, 0.2, 0}, {nan, 0.2, 10}, {5, 0.2, 10}, {5, 0.2, 20}};
    const IndexSegments sansIndex(trou);
    EXPECT_FALSE(sansIndex.Utilisable());
    EXPECT_EQ(sansIndex.LePlusProche(trou, Vector3d(5, 0, 18)).segment, Balayage(trou, Vector3d(5, 0, 18)).segment);
    EXPECT_FALSE(IndexSegments(std::vector<Vector3d>{{1, 0, 1}}).LePlusProche({{1, 0, 1}}, Vector3d()).trouve);
}
