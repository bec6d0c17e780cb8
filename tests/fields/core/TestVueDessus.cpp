#include "IndexTriangles.h"
#include "VueDessus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace
{
bool Couvert(const VueDessus& vue, int colonne, int ligne)
{
    const auto c = vue.Pixel(colonne, ligne);
    return c.r == VueDessus::CouleurCouverture.r && c.g == VueDessus::CouleurCouverture.g &&
           c.b == VueDessus::CouleurCouverture.b;
}

int CompterCouverts(const VueDessus& vue)
{
    int n = 0;
    for (int l = 0; l < VueDessus::Hauteur; ++l)
        for (int c = 0; c < VueDessus::Largeur; ++c)
            n += Couvert(vue, c, l);
    return n;
}

// Quad of ground corners (x east, z north) as two triangles, like the painting's quads.
void AjouterQuad(IndexTriangles& index, double x0, double z0, double x1, double z1)
{
    index.Ajouter({x0, z0, x1, z0, x0, z1});
    index.Ajouter({x1, z0, x1, z1, x0, z1});
}
} // namespace

// Heading 0: rows go north, columns east; the view's centre is pixel corner (250, 250).
TEST(VueDessus, OrientationSelonLeCap)
{
    struct Cas
    {
        double capDegres;
        int colonne, ligne; // where a small patch 5 m north and 2 m east of the centre lands
    };
    const Cas cas[] = {{0, 270, 300}, {90, 199, 270}, {180, 229, 199}, {270, 300, 229}};
    for (const Cas& c : cas)
    {
        IndexTriangles index;
        AjouterQuad(index, 2.0, 5.0, 2.1, 5.1);
        VueDessus vue;
        vue.DefinirCouverture(&index);
        vue.Placer(0, 0, c.capDegres * std::numbers::pi / 180.0);
        vue.DessinerTout();
        SCOPED_TRACE(c.capDegres);
        EXPECT_TRUE(Couvert(vue, c.colonne, c.ligne));
        EXPECT_EQ(CompterCouverts(vue), 1);
    }
}

// Edges through pixel centres: a centre on a left edge or on a far edge (rows grow forward,
// so "top" is the far side) is drawn, one on a right or near edge is not; a 1 m square thus
// covers exactly 10 × 10 pixels and a tiling covers each pixel once, with no crack.
TEST(VueDessus, RegleHautGaucheSansFissureNiDoublon)
{
    IndexTriangles index;
    // 10 × 10 m tiled in 1 m quads whose edges run through pixel centres (offset 0.05 m).
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            AjouterQuad(index, i + 0.05, j + 0.05, i + 1.05, j + 1.05);
    VueDessus vue;
    vue.DefinirCouverture(&index);
    vue.Placer(0, 0, 0);
    vue.DessinerTout();
    EXPECT_EQ(CompterCouverts(vue), 100 * 100);
    EXPECT_FALSE(Couvert(vue, 250, 250)); // near edge
    EXPECT_TRUE(Couvert(vue, 250, 251));  // left edge
    EXPECT_TRUE(Couvert(vue, 349, 350));  // far edge
    EXPECT_FALSE(Couvert(vue, 350, 300)); // right edge
    EXPECT_FALSE(Couvert(vue, 249, 260));

    // A single square: right and far edges exclusive.
    IndexTriangles seul;
    AjouterQuad(seul, 0.05, 0.05, 1.05, 1.05);
    vue.DefinirCouverture(&seul);
    vue.DessinerTout();
    EXPECT_EQ(CompterCouverts(vue), 100);
}

// A fan of thin triangles around a centre, at an angle: no pixel inside the disc is missed.
TEST(VueDessus, EventailSansFissure)
{
    IndexTriangles index;
    const int n = 37;
    const double rayon = 8.0;
    for (int k = 0; k < n; ++k)
    {
        const double a0 = 2 * std::numbers::pi * k / n, a1 = 2 * std::numbers::pi * (k + 1) / n;
        index.Ajouter({0.31, 0.17, 0.31 + rayon * std::cos(a0), 0.17 + rayon * std::sin(a0),
                       0.31 + rayon * std::cos(a1), 0.17 + rayon * std::sin(a1)});
    }
    VueDessus vue;
    vue.DefinirCouverture(&index);
    vue.Placer(0, 0, 0.3);
    vue.DessinerTout();
    int manquants = 0;
    for (int l = 0; l < VueDessus::Hauteur; ++l)
        for (int c = 0; c < VueDessus::Largeur; ++c)
        {
            const double du = c + 0.5 - 250, dv = l + 0.5 - 250;
            // Back to the ground: centre at (0.31, 0.17) in the rotated frame.
            const double x = (du * std::cos(0.3) + dv * std::sin(0.3)) / 10.0 - 0.31;
            const double z = (-du * std::sin(0.3) + dv * std::cos(0.3)) / 10.0 - 0.17;
            if (std::hypot(x, z) < rayon * std::cos(std::numbers::pi / n) - 0.2 && !Couvert(vue, c, l))
                ++manquants;
        }
    EXPECT_EQ(manquants, 0);
}

// The per-fix path draws only some rows; they must match the whole picture exactly, at any
// heading, with a boundary and with triangles of both windings.
TEST(VueDessus, LignesSeulesEgalesImageComplete)
{
    std::mt19937 alea(7);
    std::uniform_real_distribution<double> pos(-40, 40), taille(-6, 6);
    IndexTriangles index;
    for (int k = 0; k < 400; ++k)
    {
        const double x = pos(alea), z = pos(alea);
        index.Ajouter({x, z, x + taille(alea), z + taille(alea), x + taille(alea), z + taille(alea)});
    }
    const std::vector<std::pair<double, double>> limite = {{-20, -22}, {21, -18}, {24, 19}, {3, 4}, {-19, 23}};
    for (double cap : {0.0, 0.7, 2.0, 3.14159, 5.5})
    {
        VueDessus complete, lignes;
        for (VueDessus* v : {&complete, &lignes})
        {
            v->DefinirCouverture(&index);
            v->DefinirLimite(&limite);
            v->Placer(1.3, -2.1, cap);
        }
        complete.DessinerTout();
        std::vector<int> choix = {0, 1, 137, 249, 250, 251, 262, 263, 498, 499};
        lignes.DessinerLignes(choix);
        for (int l : choix)
            for (int c = 0; c < VueDessus::Largeur; ++c)
            {
                const auto a = complete.Pixel(c, l), b = lignes.Pixel(c, l);
                ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "cap " << cap << " ligne " << l << " col " << c;
            }
    }
}

// Even-odd fill of the boundary: a ring that winds twice over a region leaves it unfilled.
TEST(VueDessus, LimitePairImpair)
{
    // An outer square with an inner square traversed the same way: even-odd leaves a hole.
    const std::vector<std::pair<double, double>> anneau = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10},
                                                           {-5, -5},   {5, -5},   {5, 5},   {-5, 5},   {-5, -5}};
    VueDessus vue;
    vue.DefinirLimite(&anneau);
    vue.Placer(0, 0, 0);
    vue.DessinerTout();
    auto rouge = [&](int c, int l) { return vue.Pixel(c, l).r == 255 && vue.Pixel(c, l).g == 0; };
    EXPECT_TRUE(rouge(250 + 70, 250));   // 7 m east: between the squares
    EXPECT_FALSE(rouge(250, 250));       // centre: inside both
    EXPECT_FALSE(rouge(250 + 120, 250)); // 12 m east: outside
    EXPECT_EQ(vue.Pixel(0, 0).r, 0);
}

// Triangles far outside the view are never looked at by the per-fix path.
TEST(IndexTriangles, SegmentNeVoitQueSesCellules)
{
    IndexTriangles index;
    for (int i = 0; i < 1000; ++i)
        AjouterQuad(index, 1000.0 + i, 0, 1001.0 + i, 1);
    AjouterQuad(index, -1, -1, 1, 1);
    std::vector<std::uint32_t> vus;
    index.ParcourirSegment(-25, 0, 25, 0, vus);
    EXPECT_EQ(vus.size(), 2u);
    vus.clear();
    // A segment along a cell corner line still finds a triangle touching it.
    index.ParcourirSegment(-25, 8.0, 25, 8.0, vus);
    EXPECT_TRUE(vus.empty());
    IndexTriangles coin;
    coin.Ajouter({7.9, 7.9, 8.1, 7.9, 8.0, 8.1});
    coin.ParcourirSegment(0, 0, 16, 16, vus);
    EXPECT_EQ(vus.size(), 1u);
}
