#pragma once
#include <QQuick3DGeometry>

#include <cstdint>
#include <utility>
#include <vector>

// Refills a geometry with a flat triangle mesh of (x, north) vertices at height y, in Qt Quick 3D's
// axes (north is -z); an empty index list leaves it empty. Returns the triangle count.
int RemplirMaillagePlat(QQuick3DGeometry& geometrie, const std::vector<std::pair<double, double>>& sommets,
                        const std::vector<std::int32_t>& indices, float y);
