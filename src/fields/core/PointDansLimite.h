#pragma once
#include <utility>
#include <vector>

// Point-in-polygon test of a ground point (x east, y north) against a boundary ring.
class PointDansLimite
{
public:
    // True when the point lies inside the ring or on its edge.
    static bool Dedans(const std::vector<std::pair<double, double>>& anneau, double x, double y);
};
