#pragma once
#include "Maillage.h"

#include <cstdint>
#include <vector>

// One coverage mesh as the painting builds it: single-precision vertices (x, 0.01, z) and a
// triangle list of indices into them.
using MeshCouverture = Maillage;

inline std::vector<Vector3>& SommetsDe(MeshCouverture& m) { return m.sommets; }
inline const std::vector<Vector3>& SommetsDe(const MeshCouverture& m) { return m.sommets; }
inline std::vector<std::int32_t>& IndicesDe(MeshCouverture& m) { return m.indices; }
inline const std::vector<std::int32_t>& IndicesDe(const MeshCouverture& m) { return m.indices; }
