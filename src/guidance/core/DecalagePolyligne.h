#pragma once
#include <vector>

// Sideways offset of an open polyline in the plane (x east, y north), one side only.
//
// Each segment moves |d| aside (to the right of its direction for d > 0). Where the line
// bends towards that side the moved segments are cut at their crossing; where it bends away
// their ends are joined by a straight chord. The raw result is then split wherever it
// crosses itself; every part of it between two crossings or two raw vertices that comes closer
// than |d| to the input is dropped (a chord is judged as the arc it stands for, whole), and the
// parts that still meet end to end are kept as one piece. Ends are not extended.
//
// Work grows with n log n plus the number of crossings of the raw offset (bounding-volume
// trees over the segments; no all-pairs scan).
class DecalagePolyligne
{
public:
    struct Point
    {
        double x = 0.0;
        double y = 0.0;
    };
    using Polyligne = std::vector<Point>;

    DecalagePolyligne() = delete;

    // The pieces of the offset at signed distance d, each in the input's direction, in their
    // order along the input. Nothing for fewer than 2 distinct points or a non-finite input;
    // the input itself (without repeated points) for |d| below a nanometre.
    static std::vector<Polyligne> Decaler(const Polyligne& entree, double d);
};
