/*
 * Finds the segment of a polyline nearest to a point by descending a binary tree of axis-aligned
 * boxes. The constructor builds the tree once, halving the run of segments by recursion; a query
 * then walks it with its own stack and skips boxes beyond the best distance found. The tree holds
 * boxes and index ranges but no points, so each query must be given the same polyline again.
 * Without a usable index, or for a non-finite position, the query scans every segment instead.
 */
#include "IndexSegments.h"

#include "Calcul.h"

#include <algorithm>
#include <cmath>

namespace
{
// Segments per leaf: a few distance tests cost less than more boxes.
constexpr std::size_t kParFeuille = 8;

// A box is skipped only when it is farther than the best so far by more than rounding could
// explain, so that no segment at an equal computed distance is missed.
double Limite(double meilleure) { return meilleure * (1.0 + 1e-9) + 1e-9; }
} // namespace

IndexSegments::IndexSegments(const std::vector<Vector3d>& points)
{
    if (points.size() < 2)
        return;
    for (const Vector3d& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return;
    segments_ = points.size() - 1;
    // A size hint, not a bound: 18 segments split into 9 + 9, then 4 + 5 each, which makes 7 nodes
    // for 6 reserved.
    noeuds_.reserve(2 * (segments_ / kParFeuille + 1));
    Construire(points, 0, segments_);
    utilisable_ = true;
}

int IndexSegments::Construire(const std::vector<Vector3d>& points, std::size_t debut, std::size_t fin)
{
    // The node is known by its number, because the recursive calls below can make the vector grow
    // and move its nodes.
    const int i = static_cast<int>(noeuds_.size());
    noeuds_.push_back({});
    if (fin - debut <= kParFeuille)
    {
        Noeud& n = noeuds_[static_cast<std::size_t>(i)];
        n.debut = debut;
        n.fin = fin;
        n.min[0] = n.max[0] = points[debut].x;
        n.min[1] = n.max[1] = points[debut].y;
        n.min[2] = n.max[2] = points[debut].z;
        // The end is included: segment fin - 1 stops at points[fin].
        for (std::size_t k = debut + 1; k <= fin; ++k)
        {
            const double c[3] = {points[k].x, points[k].y, points[k].z};
            for (int a = 0; a < 3; ++a)
            {
                n.min[a] = std::min(n.min[a], c[a]);
                n.max[a] = std::max(n.max[a], c[a]);
            }
        }
        return i;
    }
    // Nine segments [0, 9) become [0, 4) and [4, 9); point 4 bounds both halves.
    const std::size_t milieu = debut + (fin - debut) / 2;
    const int g = Construire(points, debut, milieu);
    const int d = Construire(points, milieu, fin);
    Noeud& n = noeuds_[static_cast<std::size_t>(i)];
    const Noeud& ng = noeuds_[static_cast<std::size_t>(g)];
    const Noeud& nd = noeuds_[static_cast<std::size_t>(d)];
    n.debut = debut;
    n.fin = fin;
    n.gauche = g;
    n.droite = d;
    for (int a = 0; a < 3; ++a)
    {
        n.min[a] = std::min(ng.min[a], nd.min[a]);
        n.max[a] = std::max(ng.max[a], nd.max[a]);
    }
    return i;
}

double IndexSegments::DistanceBoite(const Noeud& n, const Vector3d& p)
{
    const double c[3] = {p.x, p.y, p.z};
    double s = 0.0;
    for (int a = 0; a < 3; ++a)
    {
        // Gap along one axis, 0 inside the box: for a box from 2 to 5, a coordinate of 7 gives 2
        // and adds 4 to the square.
        const double e = c[a] < n.min[a] ? n.min[a] - c[a] : (c[a] > n.max[a] ? c[a] - n.max[a] : 0.0);
        s += e * e;
    }
    return s;
}

IndexSegments::Resultat IndexSegments::ParBalayage(const std::vector<Vector3d>& points, const Vector3d& p, double borne)
{
    Resultat r;
    bool premier = true;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const double d = Calcul::DistancePointToSegmentSqr(p, points[i], points[i + 1]);
        // The strict comparison keeps the first of equal segments.
        if (premier || d < r.distance)
        {
            premier = false;
            r.distance = d;
            r.segment = i;
        }
    }
    // The first polyline asked (no bound) keeps its first segment whatever its distance.
    r.trouve = !premier && (std::isinf(borne) || r.distance < borne);
    return r;
}

IndexSegments::Resultat IndexSegments::LePlusProche(const std::vector<Vector3d>& points, const Vector3d& p,
                                                    double borne) const
{
    if (!utilisable_ || points.size() != segments_ + 1 || !std::isfinite(p.x) || !std::isfinite(p.y) ||
        !std::isfinite(p.z))
        return ParBalayage(points, p, borne);
    Resultat r;
    double limite = Limite(borne);
    // Depth first, the nearer child first, so that the best found early prunes the rest.
    int pile[128];
    int haut = 0;
    // The root is node 0, since Construire adds a parent before its children.
    pile[haut++] = 0;
    while (haut > 0)
    {
        const Noeud& n = noeuds_[static_cast<std::size_t>(pile[--haut])];
        // Tested when popped, as the limit may have shrunk since the box was pushed.
        if (DistanceBoite(n, p) > limite)
            continue;
        if (n.gauche < 0)
        {
            for (std::size_t i = n.debut; i < n.fin; ++i)
            {
                const double d = Calcul::DistancePointToSegmentSqr(p, points[i], points[i + 1]);
                // Leaves are not visited in polyline order, so a tie must go to the lower index
                // explicitly.
                if (!r.trouve || d < r.distance || (d == r.distance && i < r.segment))
                {
                    r.trouve = true;
                    r.distance = d;
                    r.segment = i;
                    limite = Limite(std::min(borne, d));
                }
            }
            continue;
        }
        const Noeud& g = noeuds_[static_cast<std::size_t>(n.gauche)];
        const Noeud& dr = noeuds_[static_cast<std::size_t>(n.droite)];
        // The far child goes on the stack first; at equal distance the earlier segments first.
        if (DistanceBoite(dr, p) < DistanceBoite(g, p))
        {
            pile[haut++] = n.gauche;
            pile[haut++] = n.droite;
        }
        else
        {
            pile[haut++] = n.droite;
            pile[haut++] = n.gauche;
        }
    }
    // The margin in the limit can let in a segment that does not beat the bound; it is refused
    // here.
    if (r.trouve && !std::isinf(borne) && !(r.distance < borne))
        r.trouve = false;
    return r;
}
