#include "DecalagePolyligne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{
using P = DecalagePolyligne::Point;
using Polyligne = DecalagePolyligne::Polyligne;

Polyligne Droite() { return {{0, 0}, {0, 100}}; }
Polyligne DroiteColineaire() { return {{0, 0}, {0, 10}, {0, 10}, {0, 35}, {0, 60}, {0, 100}}; }
// A quarter of a circle of radius 200 m turning right, a point every 2 m.
Polyligne Arc()
{
    Polyligne l;
    const int n = static_cast<int>(200.0 * std::numbers::pi / 2 / 2.0);
    for (int i = 0; i <= n; ++i)
    {
        const double a = (std::numbers::pi / 2) * i / n;
        l.push_back({200.0 - 200.0 * std::cos(a), 200.0 * std::sin(a)});
    }
    return l;
}
Polyligne CoinDroit() { return {{0, 0}, {0, 50}, {50, 50}}; } // right 90-degree corner
Polyligne DemiTour() { return {{0, 0}, {0, 50}, {2, 50}, {2, 0}}; } // right U-turn, legs 2 m apart
// Back and forth, legs 2 m apart, heading east overall.
Polyligne ZigZag()
{
    Polyligne l;
    for (int i = 0; i < 6; ++i)
    {
        const double x = 2.0 * i;
        if (i % 2 == 0)
            l.insert(l.end(), {{x, 0}, {x, 30}});
        else
            l.insert(l.end(), {{x, 30}, {x, 0}});
    }
    return l;
}
// A figure eight from one lobe round the other and back across its own crossing at the origin.
Polyligne Huit()
{
    Polyligne l;
    for (int i = 0; i <= 200; ++i)
    {
        const double t = 0.3 + (2.0 * std::numbers::pi - 0.15) * i / 200.0;
        l.push_back({60.0 * std::sin(t), 60.0 * std::sin(t) * std::cos(t)});
    }
    return l;
}

struct Proche
{
    double distance = std::numeric_limits<double>::infinity();
    double abscisse = 0.0; // distance along the input to the nearest point
    double cote = 0.0;     // > 0 right of the nearest segment's direction
    std::vector<double> abscisses; // every place along the input at that distance
};

// Each segment of the input that has a length, with the foot of v on it: f(a, dx, dy, l, t,
// dist, parcouru) for its start a, its vector and length, the foot's parameter and distance,
// and the length walked before the segment.
template <class F>
void ParSegment(const Polyligne& entree, P v, F f)
{
    double parcouru = 0.0;
    for (std::size_t i = 0; i + 1 < entree.size(); ++i)
    {
        const P a = entree[i], b = entree[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        if (l == 0.0)
            continue;
        const double t = std::clamp(((v.x - a.x) * dx + (v.y - a.y) * dy) / (l * l), 0.0, 1.0);
        f(a, dx, dy, l, t, std::hypot(v.x - a.x - t * dx, v.y - a.y - t * dy), parcouru);
        parcouru += l;
    }
}

Proche PlusProche(const Polyligne& entree, P v)
{
    Proche r;
    ParSegment(entree, v, [&](P a, double dx, double dy, double l, double t, double dist, double parcouru) {
        const double cote = -(dx * (v.y - a.y) - dy * (v.x - a.x)) / l; // signed distance to its line
        if (dist < r.distance - 1e-9)
        {
            r.distance = dist;
            r.abscisse = parcouru + t * l;
            r.cote = cote;
        }
        else if (dist < r.distance + 1e-9 && std::fabs(cote) > std::fabs(r.cote))
            r.cote = cote; // at a vertex the side is read on the segment it lies square to
    });
    ParSegment(entree, v, [&](P, double, double, double l, double t, double dist, double parcouru) {
        if (dist < r.distance + 1e-3)
            r.abscisses.push_back(parcouru + t * l);
    });
    return r;
}

double Longueur(const Polyligne& l)
{
    double s = 0.0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
        s += std::hypot(l[i + 1].x - l[i].x, l[i + 1].y - l[i].y);
    return s;
}

bool Croisent(P a, P b, P c, P d)
{
    auto o = [](P p, P q, P r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double o1 = o(a, b, c), o2 = o(a, b, d), o3 = o(c, d, a), o4 = o(c, d, b);
    if (!(((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))))
        return false;
    // Pieces may touch where the input crosses itself: only a crossing away from every end counts.
    const double t = o3 / (o3 - o4);
    const P x{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    for (P e : {a, b, c, d})
        if (std::hypot(x.x - e.x, x.y - e.y) < 1e-6)
            return false;
    return true;
}

// What every offset must satisfy, whatever the shape.
void VerifierInvariants(const Polyligne& entree, double d, const std::vector<Polyligne>& pieces, const std::string& nom)
{
    const double tolerance = 1e-3;
    double abscissePrecedente = -1e-6;
    std::vector<std::pair<P, P>> segments;
    for (const Polyligne& piece : pieces)
    {
        ASSERT_GE(piece.size(), 2u) << nom;
        for (std::size_t i = 0; i < piece.size(); ++i)
        {
            const P v = piece[i];
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << nom;
            const Proche p = PlusProche(entree, v);
            EXPECT_NEAR(p.distance, std::fabs(d), tolerance) << nom << " sommet " << i << " (" << v.x << ", " << v.y << ")";
            EXPECT_GT(p.cote * d, 0.0) << nom << " sommet " << i << " du mauvais cote";
            // Where the input passes twice at |d| (a crossing), the later place counts.
            double suivante = std::numeric_limits<double>::infinity();
            for (double s : p.abscisses)
                if (s >= abscissePrecedente - 1e-6)
                    suivante = std::min(suivante, s);
            EXPECT_TRUE(std::isfinite(suivante)) << nom << " sommet " << i << " revient en arriere";
            if (std::isfinite(suivante))
                abscissePrecedente = suivante;
            if (i + 1 < piece.size())
                segments.emplace_back(v, piece[i + 1]);
        }
    }
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t j = i + 1; j < segments.size(); ++j)
            EXPECT_FALSE(Croisent(segments[i].first, segments[i].second, segments[j].first, segments[j].second))
                << nom << " segments " << i << " et " << j << " se croisent";
}

struct Forme
{
    const char* nom;
    Polyligne (*points)();
};

const Forme kFormes[] = {{"droite", Droite}, {"droite a points alignes", DroiteColineaire}, {"arc de 200 m", Arc},
                         {"coin a 90 degres", CoinDroit}, {"demi-tour de 2 m", DemiTour},
                         {"zig-zag a 2 m", ZigZag}, {"huit", Huit}};
const double kDistances[] = {6.0, -6.0, 0.5, -0.5, 15000.0, -15000.0};
} // namespace

TEST(DecalagePolyligne, ToutesFormesEtDistancesRespectentLesInvariants)
{
    for (const Forme& f : kFormes)
        for (double d : kDistances)
        {
            const Polyligne entree = f.points();
            VerifierInvariants(entree, d, DecalagePolyligne::Decaler(entree, d),
                               std::string(f.nom) + " a " + std::to_string(d));
        }
}

TEST(DecalagePolyligne, DroitesEtArcCouvrentToutLEntree)
{
    struct Cas
    {
        Polyligne (*points)();
        double d;
    } cas[] = {{Droite, 6}, {Droite, -6}, {Droite, 15000}, {DroiteColineaire, -0.5}, {DroiteColineaire, 15000},
               {Arc, 6}, {Arc, -6}, {Arc, 0.5}, {Arc, -15000}};
    for (const Cas& c : cas)
    {
        const Polyligne entree = c.points();
        const auto pieces = DecalagePolyligne::Decaler(entree, c.d);
        ASSERT_EQ(pieces.size(), 1u) << c.d;
        EXPECT_NEAR(PlusProche(entree, pieces[0].front()).abscisse, 0.0, 1e-6) << c.d;
        EXPECT_NEAR(PlusProche(entree, pieces[0].back()).abscisse, Longueur(entree), 1e-6) << c.d;
    }
    // Collinear points leave a straight two-ended result with nothing in between that bends.
    const auto pieces = DecalagePolyligne::Decaler(DroiteColineaire(), 6);
    ASSERT_EQ(pieces.size(), 1u);
    for (const P& v : pieces[0])
        EXPECT_NEAR(v.x, 6.0, 1e-9);
}

TEST(DecalagePolyligne, CoinsEtDemiTour)
{
    // Inside a right corner the moved legs are cut where they cross.
    auto pieces = DecalagePolyligne::Decaler(CoinDroit(), 6);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(pieces[0].size(), 3u);
    EXPECT_NEAR(pieces[0][1].x, 6.0, 1e-9);
    EXPECT_NEAR(pieces[0][1].y, 44.0, 1e-9);
    // Outside, their ends are joined by a chord.
    pieces = DecalagePolyligne::Decaler(CoinDroit(), -6);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(pieces[0].size(), 4u);
    EXPECT_NEAR(pieces[0][1].x, -6.0, 1e-9);
    EXPECT_NEAR(pieces[0][1].y, 50.0, 1e-9);
    EXPECT_NEAR(pieces[0][2].x, 0.0, 1e-9);
    EXPECT_NEAR(pieces[0][2].y, 56.0, 1e-9);

    // A 2 m U-turn: outwards it goes round with two chords, inwards nothing lies 6 m from it.
    pieces = DecalagePolyligne::Decaler(DemiTour(), -6);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 6u);
    EXPECT_TRUE(DecalagePolyligne::Decaler(DemiTour(), 6).empty());
    EXPECT_EQ(DecalagePolyligne::Decaler(DemiTour(), 0.5).size(), 1u);
}

TEST(DecalagePolyligne, ZigZagDonneDesMorceauxDansLOrdre)
{
    // 6 m aside only the short links on the outer side survive, one piece each, west to east.
    for (double d : {6.0, -6.0})
    {
        const auto pieces = DecalagePolyligne::Decaler(ZigZag(), d);
        ASSERT_GE(pieces.size(), 2u) << d;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_GT(pieces[i].front().x, pieces[i - 1].back().x - 1e-9) << d;
    }
    EXPECT_EQ(DecalagePolyligne::Decaler(ZigZag(), 0.5).size(), 1u);
}

TEST(DecalagePolyligne, HuitSeCroisantGardeSesDeuxBoucles)
{
    // Outside one loop is inside the other: both sides keep pieces, split at the crossing.
    for (double d : {6.0, -6.0, 0.5, -0.5})
    {
        const auto pieces = DecalagePolyligne::Decaler(Huit(), d);
        ASSERT_GE(pieces.size(), 2u) << d;
        double longueur = 0.0;
        for (const auto& l : pieces)
            longueur += Longueur(l);
        EXPECT_GT(longueur, 0.5 * Longueur(Huit())) << d;
    }
}

TEST(DecalagePolyligne, EntreesDegenerees)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(DecalagePolyligne::Decaler({}, 6).empty());
    EXPECT_TRUE(DecalagePolyligne::Decaler({{1, 2}}, 6).empty());
    EXPECT_TRUE(DecalagePolyligne::Decaler({{1, 2}, {1, 2}, {1, 2}}, 6).empty());
    EXPECT_TRUE(DecalagePolyligne::Decaler({{0, 0}, {0, 10}}, nan).empty());
    EXPECT_TRUE(DecalagePolyligne::Decaler({{0, 0}, {nan, 10}, {0, 20}}, 6).empty());
    // Repeated points are skipped, not turned into a direction.
    const auto pieces = DecalagePolyligne::Decaler({{0, 0}, {0, 0}, {0, 10}, {0, 10}, {0, 20}}, 1);
    ASSERT_EQ(pieces.size(), 1u);
    for (const P& v : pieces[0])
        EXPECT_DOUBLE_EQ(v.x, 1.0);
}

TEST(DecalagePolyligne, TracesEnregistreesBruiteesAleatoires)
{
    // Driven tracks as a receiver gives them: uneven spacing, 2 cm of noise, sharp turns on some,
    // and now and then a point thrown back a metre (a receiver glitch).
    std::mt19937 generateur(42);
    std::normal_distribution<double> bruit(0.0, 0.02);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    for (int essai = 0; essai < 60; ++essai)
    {
        Polyligne l;
        double x = 0, y = 0, cap = 0;
        const int n = 20 + static_cast<int>(generateur() % 200);
        for (int i = 0; i < n; ++i)
        {
            const double pas = 0.2 + uniforme(generateur) * 5.0;
            cap += (uniforme(generateur) - 0.5) * (essai % 3 == 0 ? 2.5 : 0.6);
            x += pas * std::sin(cap);
            y += pas * std::cos(cap);
            l.push_back({x + bruit(generateur), y + bruit(generateur)});
            if (essai % 7 == 0 && uniforme(generateur) < 0.05)
                l.push_back({x - std::sin(cap), y - std::cos(cap)});
        }
        for (double d : {6.0, -6.0, 0.5, -30.0})
            VerifierInvariants(l, d, DecalagePolyligne::Decaler(l, d),
                               "trace " + std::to_string(essai) + " a " + std::to_string(d));
    }
}
