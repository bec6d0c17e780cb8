#pragma once
#include "Vector3d.h"

#include <optional>
#include <vector>

#include <polyclipping/clipper.hpp>

// Polygon work of the headlands on integer coordinates: 1,000,000 units per metre (1 µm),
// rounded joins, 1 mm arc tolerance. A boundary point (x, y, z) becomes (x, z) in units.
class PolygonesTournieres
{
public:
    using Chemin = ClipperLib::Path;
    using Chemins = ClipperLib::Paths;

    static constexpr double scale = 1000000.0;
    static constexpr double limiteOnglet = 2.0;
    // 1 mm: the library's default (a quarter of a unit) turns a rounded corner into thousands
    // of vertices.
    static constexpr double toleranceArc = 1000.0;

    // How the inner ring is asked of the library. Both give the same rings; the polygon form
    // is several times faster, the closed-line form follows the band's construction literally.
    enum class Forme
    {
        polygone,
        ligneFermee
    };

    // The ring's (x, z) in units, reversed when its signed area is negative.
    static Chemin CheminLimite(const std::vector<Vector3d>& points);
    // The ring without the vertices that lie within `tolerance` units of the ring kept
    // (Douglas-Peucker, closed): the offset's cost follows the vertices, and a recorded boundary
    // carries many more than its shape needs. Open: the closing point is not repeated.
    static Chemin Simplifier(const Chemin& anneau, double tolerance = toleranceArc);
    // The ring inset by |delta| units, oriented as the hole of the band (negative area); none
    // when nothing of more than 3 points is left (or |delta| is below half a unit).
    static std::optional<Chemin> AnneauInterieur(const Chemin& anneau, double delta, Forme forme = Forme::polygone);
    // Every ring of the inset (a field with a narrow neck splits into pieces), each of more than
    // 3 points and oriented as a hole, from west to east (then south to north); empty when none.
    static Chemins AnneauxInterieurs(const Chemin& anneau, double delta, Forme forme = Forme::polygone);
    // Appends the first point when the last differs.
    static void Fermer(Chemin& chemin);

    // Signed area in square units, positive counter-clockwise.
    static double Aire(const Chemin& chemin) { return ClipperLib::Area(chemin); }
    // Units to metres at height y.
    static std::vector<Vector3d> VersPoints(const Chemin& chemin, double y);
    static std::vector<std::pair<double, double>> VersContour(const Chemin& chemin);
};
