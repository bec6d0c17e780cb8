/*
 * Converts the ring and the point to whole millimetres and hands them to Clipper's integer polygon
 * test, so edge contact is decided exactly.
 */
#include "PointDansLimite.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace
{
// Millimetres: the integer grid of the polygon library.
constexpr double Echelle = 1000.0;
ClipperLib::cInt Entier(double v) { return static_cast<ClipperLib::cInt>(std::llround(v * Echelle)); }
} // namespace

bool PointDansLimite::Dedans(const std::vector<std::pair<double, double>>& anneau, double x, double y)
{
    // Fewer than three points enclose nothing, and llround has no defined result for NaN or
    // infinity.
    if (anneau.size() < 3 || !std::isfinite(x) || !std::isfinite(y))
        return false;
    ClipperLib::Path chemin;
    chemin.reserve(anneau.size());
    for (const auto& [px, py] : anneau)
        chemin.emplace_back(Entier(px), Entier(py));
    // Clipper returns 0 outside, 1 inside and -1 on the edge.
    return ClipperLib::PointInPolygon(ClipperLib::IntPoint(Entier(x), Entier(y)), chemin) != 0;
}
