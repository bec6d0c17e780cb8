#pragma once
#include "Vector3d.h"

#include <vector>

// One guidance pass: its polyline in the reference line's driving order and its number.
// 0 is the reference line, n > 0 lies n working widths to the right of the reference
// direction, n < 0 to the left; headland passes count 0, 1, 2 from the boundary inwards;
// 99999 is the temporary line drawn while recording.
class LigneVector3d
{
public:
    static constexpr int numeroTemporaire = 99999;

    std::vector<Vector3d> Points;
    int NumeroLigne = 0;

    LigneVector3d() = default;
    LigneVector3d(std::vector<Vector3d> points, int numero) : Points(std::move(points)), NumeroLigne(numero) {}
    LigneVector3d(const Vector3d& a, const Vector3d& b, int numero) : Points{a, b}, NumeroLigne(numero) {}
};
