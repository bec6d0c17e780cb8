/*
 * Sums triangle areas in the x-z plane, ignoring height; overlapping triangles each count.
 */
#pragma once
#include "MeshCouverture.h"

#include <cmath>
#include <cstddef>
#include <vector>

// Area of the painted triangles, m2, unrounded.
inline double Aire(const std::vector<MeshCouverture>& meshes)
{
    double somme = 0;
    for (const auto& m : meshes)
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        {
            const Vector3& p = m.sommets[static_cast<std::size_t>(m.indices[i])];
            const Vector3& q = m.sommets[static_cast<std::size_t>(m.indices[i + 1])];
            const Vector3& r = m.sommets[static_cast<std::size_t>(m.indices[i + 2])];
            // Half the cross product of two edges: (0,0), (2,0), (0,3) gives 0.5 * |2*3 - 0*0| =
            // 3. fabs makes winding irrelevant.
            somme += 0.5 * std::fabs(double(q.x - p.x) * double(r.z - p.z) - double(r.x - p.x) * double(q.z - p.z));
        }
    return somme;
}
