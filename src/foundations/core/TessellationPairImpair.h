#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// Even-odd tessellation of one polygon contour into plain triangles (the GLU tessellator; it
// needs no GL context). Crossing edges get new vertices at their intersections.
class TessellationPairImpair
{
public:
    struct Resultat
    {
        // The contour's vertices in their order, then those made at crossings.
        std::vector<std::pair<double, double>> sommets;
        // Three per triangle, into sommets.
        std::vector<std::int32_t> indices;
    };

    // Fewer than 3 points, or a degenerate contour, gives no triangle.
    static Resultat Trianguler(const std::vector<std::pair<double, double>>& contour);
    // Several contours in one polygon (a band: its outer ring and its hole); the vertices are
    // the contours' in their order.
    static Resultat TriangulerContours(const std::vector<std::vector<std::pair<double, double>>>& contours);

    // Sum of the triangles' areas (always positive).
    static double Aire(const Resultat& resultat);
};
