/*
 * Derives normals and bounds from a mesh and filters index lists down to usable triangles. Derived
 * values do not follow a later change of the vertices or indices until their method is called
 * again.
 */
#include "Maillage.h"

#include <algorithm>
#include <cmath>

void Maillage::RecalculerNormales()
{
    normales.assign(sommets.size(), Vector3{});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        auto a = static_cast<std::size_t>(indices[i]), b = static_cast<std::size_t>(indices[i + 1]),
             c = static_cast<std::size_t>(indices[i + 2]);
        // A negative index has become a huge unsigned number, so the same comparison rejects it.
        if (a >= sommets.size() || b >= sommets.size() || c >= sommets.size())
            continue;
        // Left unnormalised on purpose of the weighting: its length is twice the triangle's area.
        Vector3 n = Vector3::Cross(sommets[b] - sommets[a], sommets[c] - sommets[a]);
        normales[a] = normales[a] + n;
        normales[b] = normales[b] + n;
        normales[c] = normales[c] + n;
    }
    for (Vector3& n : normales)
    {
        float m = n.Magnitude();
        // A vertex without triangles, or with degenerate ones only, gets a zero normal instead of
        // a division by almost nothing.
        n = m > 1e-20f ? n * (1.0f / m) : Vector3{};
    }
}

void Maillage::RecalculerBornes()
{
    if (sommets.empty())
    {
        bornesMin = bornesMax = Vector3{};
        return;
    }
    bornesMin = bornesMax = sommets.front();
    for (const Vector3& s : sommets)
    {
        bornesMin = {std::min(bornesMin.x, s.x), std::min(bornesMin.y, s.y), std::min(bornesMin.z, s.z)};
        bornesMax = {std::max(bornesMax.x, s.x), std::max(bornesMax.y, s.y), std::max(bornesMax.z, s.z)};
    }
}

std::size_t Maillage::GarderTrianglesValides(std::vector<std::int32_t>& indices, std::size_t nombreSommets)
{
    std::size_t avant = indices.size();
    auto valide = [nombreSommets](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < nombreSommets;
    };
    // Compacts in place; ecrit never passes i, so no triangle is overwritten before it is read.
    // With 8 indices of which only the first triangle is valid, 3 remain and 5 are reported, the
    // incomplete last pair included.
    std::size_t ecrit = 0;
    for (std::size_t i = 0; i + 2 < avant; i += 3)
    {
        if (valide(indices[i]) && valide(indices[i + 1]) && valide(indices[i + 2]))
        {
            indices[ecrit] = indices[i];
            indices[ecrit + 1] = indices[i + 1];
            indices[ecrit + 2] = indices[i + 2];
            ecrit += 3;
        }
    }
    indices.resize(ecrit);
    return avant - ecrit;
}
