#pragma once
#include "Vector3d.h"

#include <cstddef>
#include <limits>
#include <vector>

// Boxes over runs of consecutive segments of one polyline, nested as a binary tree, to find the
// segment nearest to a point without scanning them all. The answer is the one a scan from the
// start gives: the smallest Calcul::DistancePointToSegmentSqr, the first of equals.
class IndexSegments
{
public:
    struct Resultat
    {
        bool trouve = false;
        double distance = std::numeric_limits<double>::infinity(); // squared, m²
        std::size_t segment = 0;                                   // from points[segment]
    };

    IndexSegments() = default;
    explicit IndexSegments(const std::vector<Vector3d>& points);

    // Segments counted when built; a polyline with a coordinate that is not a number has no
    // index (the caller scans it).
    bool Utilisable() const { return utilisable_; }
    std::size_t NombreSegments() const { return segments_; }

    // The first nearest segment of `points` (the polyline it was built on) whose squared
    // distance is below `borne`; none found when no segment beats it.
    Resultat LePlusProche(const std::vector<Vector3d>& points, const Vector3d& p,
                          double borne = std::numeric_limits<double>::infinity()) const;

    // The same by scanning every segment (non-finite input, or no index).
    static Resultat ParBalayage(const std::vector<Vector3d>& points, const Vector3d& p,
                                double borne = std::numeric_limits<double>::infinity());

private:
    struct Noeud
    {
        double min[3], max[3];
        std::size_t debut, fin; // segments [debut, fin)
        int gauche = -1, droite = -1;
    };
    int Construire(const std::vector<Vector3d>& points, std::size_t debut, std::size_t fin);
    static double DistanceBoite(const Noeud& n, const Vector3d& p);

    std::vector<Noeud> noeuds_;
    std::size_t segments_ = 0;
    bool utilisable_ = false;
};
