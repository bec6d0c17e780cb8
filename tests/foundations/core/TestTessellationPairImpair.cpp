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
