/*
 * Files each triangle's number under the grid cells its bounding box touches, then answers segment
 * and box lookups by visiting cells and collecting the numbers found. Lookups append to the
 * caller's vector without clearing it, and they return candidates: no exact intersection is
 * tested. They are const but write the shared stamps in marques_ and tour_, so two must not run at
 * once on the same object.
 */
#include "IndexTriangles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
std::int64_t Cellule(double v)
{
    // Floor, not truncation: -0.5 belongs to cell -1, while a plain cast would put it in cell 0
    // with the positive side.
    return static_cast<std::int64_t>(std::floor(v / IndexTriangles::TailleCellule));
}
} // namespace

void IndexTriangles::Ajouter(const Triangle& t)
{
    // One NaN or infinite coordinate makes the sum non-finite, and it could not be converted to a
    // cell number.
    if (!std::isfinite(t.x0 + t.z0 + t.x1 + t.z1 + t.x2 + t.z2))
        return;
    const auto id = static_cast<std::uint32_t>(triangles_.size());
    triangles_.push_back(t);
    // Stamp 0 means not yet returned, since tour_ is at least 1 during a lookup. This vector must
    // grow in step with triangles_.
    marques_.push_back(0);
    const std::int64_t i0 = Cellule(std::min({t.x0, t.x1, t.x2}));
    const std::int64_t i1 = Cellule(std::max({t.x0, t.x1, t.x2}));
    const std::int64_t j0 = Cellule(std::min({t.z0, t.z1, t.z2}));
    const std::int64_t j1 = Cellule(std::max({t.z0, t.z1, t.z2}));
    // A box from x 6 to 17 and z 1 to 3 is filed in cells (0, 0), (1, 0) and (2, 0).
    for (std::int64_t i = i0; i <= i1; ++i)
        for (std::int64_t j = j0; j <= j1; ++j)
            cellules_[Cle(i, j)].push_back(id);
}

void IndexTriangles::Vider()
{
    triangles_.clear();
    cellules_.clear();
    marques_.clear();
    tour_ = 0;
}

void IndexTriangles::Prendre(std::int64_t i, std::int64_t j, std::vector<std::uint32_t>& sortie) const
{
    const auto it = cellules_.find(Cle(i, j));
    if (it == cellules_.end())
        return;
    for (std::uint32_t id : it->second)
    {
        if (marques_[id] == tour_)
            continue;
        marques_[id] = tour_;
        sortie.push_back(id);
    }
}

void IndexTriangles::ParcourirSegment(double ax, double az, double bx, double bz,
                                      std::vector<std::uint32_t>& sortie) const
{
    if (triangles_.empty())
        return;
    // When the 32-bit counter wraps to 0, old stamps could match new rounds, so they are cleared
    // and counting restarts at 1.
    if (++tour_ == 0)
    {
        std::fill(marques_.begin(), marques_.end(), 0);
        tour_ = 1;
    }
    // Grid walk along the segment; the cells beside each crossed corner are taken too, so a
    // segment passing exactly through a corner misses nothing.
    std::int64_t i = Cellule(ax), j = Cellule(az);
    const std::int64_t iFin = Cellule(bx), jFin = Cellule(bz);
    const double dx = bx - ax, dz = bz - az;
    const int pasI = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int pasJ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    const double inf = std::numeric_limits<double>::infinity();
    // Positions are fractions of the segment: tMax is where the next grid line is crossed, tDelta
    // the step between lines. From x = 2 to x = 18, tMaxI is (8 - 2) / 16 = 0.375 and tDeltaI is 8
    // / 16 = 0.5. An axis without movement keeps infinity.
    const double tDeltaI = pasI != 0 ? TailleCellule / std::fabs(dx) : inf;
    const double tDeltaJ = pasJ != 0 ? TailleCellule / std::fabs(dz) : inf;
    double tMaxI = inf, tMaxJ = inf;
    if (pasI != 0)
        tMaxI = ((static_cast<double>(i + (pasI > 0 ? 1 : 0)) * TailleCellule) - ax) / dx;
    if (pasJ != 0)
        tMaxJ = ((static_cast<double>(j + (pasJ > 0 ? 1 : 0)) * TailleCellule) - az) / dz;
    // Bounds the walk by the cell distance plus a margin, so a rounding error that misses the last
    // cell cannot make it endless.
    const std::int64_t limite = std::llabs(iFin - i) + std::llabs(jFin - j) + 2;
    for (std::int64_t n = 0; n <= limite; ++n)
    {
        Prendre(i, j, sortie);
        if (i == iFin && j == jFin)
            break;
        if (tMaxI < tMaxJ)
        {
            i += pasI;
            tMaxI += tDeltaI;
        }
        else if (tMaxJ < tMaxI)
        {
            j += pasJ;
            tMaxJ += tDeltaJ;
        }
        else
        {
            Prendre(i + pasI, j, sortie);
            Prendre(i, j + pasJ, sortie);
            i += pasI;
            j += pasJ;
            tMaxI += tDeltaI;
            tMaxJ += tDeltaJ;
        }
    }
}

void IndexTriangles::ParcourirBoite(double xmin, double zmin, double xmax, double zmax,
                                    std::vector<std::uint32_t>& sortie) const
{
    if (triangles_.empty())
        return;
    if (++tour_ == 0)
    {
        std::fill(marques_.begin(), marques_.end(), 0);
        tour_ = 1;
    }
    for (std::int64_t i = Cellule(xmin); i <= Cellule(xmax); ++i)
        for (std::int64_t j = Cellule(zmin); j <= Cellule(zmax); ++j)
            Prendre(i, j, sortie);
}

std::size_t IndexTriangles::Memoire() const
{
    std::size_t octets = triangles_.capacity() * sizeof(Triangle) + marques_.capacity() * sizeof(std::uint32_t);
    // The map's share is an estimate, counting one pointer per bucket and two per entry.
    octets += cellules_.bucket_count() * sizeof(void*);
    for (const auto& [cle, ids] : cellules_)
        octets += sizeof(cle) + sizeof(ids) + ids.capacity() * sizeof(std::uint32_t) + 2 * sizeof(void*);
    return octets;
}
