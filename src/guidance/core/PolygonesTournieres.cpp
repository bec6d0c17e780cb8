/*
 * Turns a boundary into a ring of integer coordinates and computes, with the Clipper library, the
 * rings a given distance inside it. Metres enter through CheminLimite and leave through VersPoints
 * or VersContour; the steps between work in units. Simplifier can thin a ring before the inset,
 * and Fermer repeats the first point where a closed list is needed. No state is kept between
 * calls.
 */
#include "PolygonesTournieres.h"

#include <algorithm>
#include <cmath>

// Height is dropped and x, z are rounded to the nearest unit: x = 1.2345678 m gives 1234568.
PolygonesTournieres::Chemin PolygonesTournieres::CheminLimite(const std::vector<Vector3d>& points)
{
    Chemin chemin;
    chemin.reserve(points.size());
    for (const Vector3d& p : points)
        chemin.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * scale)),
                            static_cast<ClipperLib::cInt>(std::llround(p.z * scale)));
    if (Aire(chemin) < 0)
        std::reverse(chemin.begin(), chemin.end());
    return chemin;
}

// Takes the first piece in the order of AnneauxInterieurs, the westernmost, which need not be the
// largest.
std::optional<PolygonesTournieres::Chemin> PolygonesTournieres::AnneauInterieur(const Chemin& anneau, double delta,
                                                                                Forme forme)
{
    Chemins anneaux = AnneauxInterieurs(anneau, delta, forme);
    if (anneaux.empty())
        return std::nullopt;
    return std::move(anneaux.front());
}

PolygonesTournieres::Chemins PolygonesTournieres::AnneauxInterieurs(const Chemin& anneau, double delta, Forme forme)
{
    Chemins anneaux;
    // The sign of delta is ignored. The test below is written as a negation so that NaN is refused
    // too.
    const double d = std::fabs(delta);
    // No inset at all leaves the ring itself, which is no hole.
    if (!(d >= 0.5) || !std::isfinite(d) || anneau.size() < 3)
        return anneaux;
    ClipperLib::ClipperOffset offset(limiteOnglet, toleranceArc);
    Chemins resultat;
    if (forme == Forme::ligneFermee)
    {
        // Widening the closed line to both sides yields a band whose outer edge has positive area
        // and whose holes have negative area, so the sign picks the inner rings.
        offset.AddPath(anneau, ClipperLib::jtRound, ClipperLib::etClosedLine);
        offset.Execute(resultat, d);
        for (Chemin& c : resultat)
            if (c.size() > 3 && Aire(c) < 0)
                anneaux.push_back(std::move(c));
    }
    else
    {
        Chemin oriente = anneau;
        if (Aire(oriente) < 0)
            std::reverse(oriente.begin(), oriente.end());
        offset.AddPath(oriente, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        offset.Execute(resultat, -d);
        // An inset of one ring has no holes: every path is a piece of the field.
        for (Chemin& c : resultat)
            if (c.size() > 3)
            {
                if (Aire(c) > 0)
                    std::reverse(c.begin(), c.end());
                anneaux.push_back(std::move(c));
            }
    }
    // The library's order is its own: pieces are numbered the same way whatever the form.
    auto coin = [](const Chemin& c)
    {
        // Needs a non-empty ring, which the size tests above guarantee.
        ClipperLib::IntPoint m = c.front();
        for (const auto& p : c)
            if (p.X < m.X || (p.X == m.X && p.Y < m.Y))
                m = p;
        return std::pair{m.X, m.Y};
    };
    // Sorting keys with their index moves each ring just once, and equal corners keep the
    // library's relative order.
    std::vector<std::pair<std::pair<ClipperLib::cInt, ClipperLib::cInt>, std::size_t>> ordre;
    ordre.reserve(anneaux.size());
    for (std::size_t i = 0; i < anneaux.size(); ++i)
        ordre.emplace_back(coin(anneaux[i]), i);
    std::sort(ordre.begin(), ordre.end());
    Chemins tries;
    tries.reserve(anneaux.size());
    for (const auto& [c, i] : ordre)
        tries.push_back(std::move(anneaux[i]));
    return tries;
}

PolygonesTournieres::Chemin PolygonesTournieres::Simplifier(const Chemin& anneau, double tolerance)
{
    // Consecutive duplicates and a repeated closing point go first; the early return below hands
    // back this cleaned ring, not the input.
    Chemin p;
    p.reserve(anneau.size());
    for (const auto& q : anneau)
        if (p.empty() || !(q == p.back()))
            p.push_back(q);
    while (p.size() > 1 && p.back() == p.front())
        p.pop_back();
    const std::size_t n = p.size();
    if (n <= 4 || !(tolerance > 0.0))
        return p;
    // Squared distance from q to the segment a-b, in doubles relative to a (units up to 1e10).
    auto distance2 = [](const ClipperLib::IntPoint& q, const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
    {
        const double vx = static_cast<double>(b.X - a.X), vy = static_cast<double>(b.Y - a.Y);
        const double wx = static_cast<double>(q.X - a.X), wy = static_cast<double>(q.Y - a.Y);
        const double l2 = vx * vx + vy * vy;
        // Clamping gives the distance to the segment, not to its line: a (0,0), b (10,0), q (13,4)
        // give t = 1.3, cut to 1, and 9 + 16 = 25. When a and b coincide, t is 0 and the result is
        // the distance to a.
        double t = l2 > 0.0 ? (wx * vx + wy * vy) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double dx = wx - t * vx, dy = wy - t * vy;
        return dx * dx + dy * dy;
    };
    // A closed ring is cut at its first vertex and the vertex farthest from it; each half is
    // then an open line whose two ends stay.
    std::size_t loin = 0;
    double dLoin = -1.0;
    for (std::size_t i = 1; i < n; ++i)
    {
        const double d = distance2(p[i], p[0], p[0]);
        if (d > dLoin)
        {
            dLoin = d;
            loin = i;
        }
    }
    std::vector<char> garde(n, 0);
    garde[0] = garde[loin] = 1;
    const double t2 = tolerance * tolerance;
    // Index n stands for vertex 0 reached again, hence b % n below. The explicit stack keeps a
    // long boundary from deepening the call stack.
    std::vector<std::pair<std::size_t, std::size_t>> pile{{0, loin}, {loin, n}};
    while (!pile.empty())
    {
        const auto [a, b] = pile.back();
        pile.pop_back();
        const ClipperLib::IntPoint& pa = p[a];
        const ClipperLib::IntPoint& pb = p[b % n];
        std::size_t meilleur = a;
        // Starting at the squared tolerance drops a vertex lying exactly at it; meilleur still
        // equal to a means the span has nothing to keep.
        double dMax = t2;
        for (std::size_t i = a + 1; i < b; ++i)
        {
            const double d = distance2(p[i], pa, pb);
            if (d > dMax)
            {
                dMax = d;
                meilleur = i;
            }
        }
        if (meilleur == a)
            continue;
        garde[meilleur] = 1;
        pile.emplace_back(a, meilleur);
        pile.emplace_back(meilleur, b);
    }
    Chemin resultat;
    for (std::size_t i = 0; i < n; ++i)
        if (garde[i])
            resultat.push_back(p[i]);
    // Too little left to be a ring: the shape is smaller than the tolerance.
    if (resultat.size() < 3)
        return p;
    return resultat;
}

// An empty path or a single point stays as it is, and a second call adds nothing.
void PolygonesTournieres::Fermer(Chemin& chemin)
{
    if (!chemin.empty() && !(chemin.back() == chemin.front()))
        chemin.push_back(chemin.front());
}

// Undoes the scaling of CheminLimite; the heights are lost there, so every point takes the same y.
std::vector<Vector3d> PolygonesTournieres::VersPoints(const Chemin& chemin, double y)
{
    std::vector<Vector3d> points;
    points.reserve(chemin.size());
    for (const auto& p : chemin)
        points.emplace_back(static_cast<double>(p.X) / scale, y, static_cast<double>(p.Y) / scale);
    return points;
}

std::vector<std::pair<double, double>> PolygonesTournieres::VersContour(const Chemin& chemin)
{
    std::vector<std::pair<double, double>> contour;
    contour.reserve(chemin.size());
    for (const auto& p : chemin)
        contour.emplace_back(static_cast<double>(p.X) / scale, static_cast<double>(p.Y) / scale);
    return contour;
}
