#pragma once
#include "Vector3.h"

#include <cstdint>
#include <vector>

// A triangle mesh in single precision, as the painting stores coverage: vertices, and indices
// three by three (one triangle each, numbering vertices from 0). Normals and bounds are derived.
struct Maillage
{
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    std::vector<Vector3> normales; // one per vertex, after RecalculerNormales
    Vector3 bornesMin;
    Vector3 bornesMax;

    // Per-vertex normals: the area-weighted sum of the faces around each vertex, made unit.
    void RecalculerNormales();
    // Axis-aligned box of the vertices; both corners zero when there is none.
    void RecalculerBornes();

    // Keeps only whole triangles whose three indices name a vertex of `nombreSommets`;
    // gives the number of indices removed.
    static std::size_t GarderTrianglesValides(std::vector<std::int32_t>& indices, std::size_t nombreSommets);
};
