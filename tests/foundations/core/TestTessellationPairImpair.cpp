#include "TessellationPairImpair.h"

#include <gtest/gtest.h>

namespace
{
using Contour = std::vector<std::pair<double, double>>;

// Area by the shoelace formula, for a simple polygon.
double AireSimple(const Contour& c)
{
    double s = 0.0;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        s += c[j].first * c[i].second - c[i].first * c[j].second;
    return std::abs(s) / 2.0;
}
} // namespace

TEST(TessellationPairImpair, TrianglesCouvrentLePolygoneQuelQueSoitLeSens)
{
    const Contour l{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
    Contour inverse(l.rbegin(), l.rend());
    for (const Contour& c : {l, inverse})
    {
        const auto r = TessellationPairImpair::Trianguler(c);
        ASSERT_EQ(r.indices.size() % 3, 0u);
        EXPECT_EQ(r.indices.size(), 3u * (c.size() - 2)); // plain triangles, no fans or strips
        EXPECT_NEAR(TessellationPairImpair::Aire(r), AireSimple(c), 1e-6);
        for (auto i : r.indices)
            EXPECT_LT(static_cast<std::size_t>(i), r.sommets.size());
    }
}

TEST(TessellationPairImpair, CroisementPairImpairAjouteLeSommetDIntersection)
{
    // A bow tie: two triangles of 25 m2 each meeting at (5, 5), made by the crossing.
    const auto r = TessellationPairImpair::Trianguler({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    EXPECT_EQ(r.sommets.size(), 5u);
    EXPECT_NEAR(r.sommets.back().first, 5.0, 1e-9);
    EXPECT_NEAR(r.sommets.back().second, 5.0, 1e-9);
    EXPECT_NEAR(TessellationPairImpair::Aire(r), 50.0, 1e-9);
}

TEST(TessellationPairImpair, ContourDegenereSansTriangle)
{
    EXPECT_TRUE(TessellationPairImpair::Trianguler({{0, 0}, {1, 1}}).indices.empty());
    EXPECT_TRUE(TessellationPairImpair::Trianguler({{0, 0}, {1, 1}, {2, 2}}).indices.empty());
}

namespace
{
// How many of the triangles hold the point (strictly inside: sample points stay off the edges).
int Couvert(const TessellationPairImpair::Resultat& r, double x, double y)
{
    int n = 0;
    for (std::size_t i = 0; i + 2 < r.indices.size(); i += 3)
    {
        const auto& a = r.sommets[static_cast<std::size_t>(r.indices[i])];
        const auto& b = r.sommets[static_cast<std::size_t>(r.indices[i + 1])];
        const auto& c = r.sommets[static_cast<std::size_t>(r.indices[i + 2])];
        const auto cote = [&](const auto& p, const auto& q)
        { return (q.first - p.first) * (y - p.second) - (q.second - p.second) * (x - p.first); };
        const double d1 = cote(a, b), d2 = cote(b, c), d3 = cote(c, a);
        if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0))
            ++n;
    }
    return n;
}
} // namespace

// Two loops turning the same way overlap on a 5 x 5 m square: even-odd leaves it empty (non-zero
// would fill it), whether the loops come as two contours or as one boundary driven round twice.
TEST(TessellationPairImpair, DeuxBouclesDeMemeSensLaissentLeurRecouvrementVide)
{
    const Contour a{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Contour b{{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    // One ring: round the first square, across to the second, round it, and back beside the
    // way across.
    const Contour parcours{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1}, {5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 6},
                           {0, 2}, {0, 0.5}};
    const TessellationPairImpair::Resultat resultats[] = {TessellationPairImpair::TriangulerContours({a, b}),
                                                          TessellationPairImpair::Trianguler(parcours)};
    for (const auto& r : resultats)
    {
        EXPECT_EQ(Couvert(r, 7.3, 8.1), 0) << "the overlap";
        EXPECT_EQ(Couvert(r, 9.1, 5.7), 0) << "the overlap";
        EXPECT_EQ(Couvert(r, 8.3, 1.6), 1) << "the first loop alone";
        EXPECT_EQ(Couvert(r, 12.2, 13.1), 1) << "the second loop alone";
        EXPECT_EQ(Couvert(r, 12.3, 2.1), 0) << "outside both";
    }
    EXPECT_NEAR(TessellationPairImpair::Aire(resultats[0]), 150.0, 1e-9);
}
