/*
 * Lays ground tiles around the viewer and switches their visibility by distance. Each update
 * visits the 3 × 3 block around the viewer's cell, creating tiles it lacks and refreshing the
 * others. Tiles outside that block keep their last state.
 */
#include "TerrainInfini.h"

#include <algorithm>

double TerrainInfini::TerrainChunk::Distance(double px, double pz) const
{
    // The position is the centre of the square, so half a side is taken off each axis and clamped
    // at 0 within it.
    const double demi = CoteTuile / 2.0;
    const double dx = std::max(std::fabs(px - x) - demi, 0.0);
    const double dz = std::max(std::fabs(pz - z) - demi, 0.0);
    return std::sqrt(dx * dx + dz * dz);
}

const TerrainInfini::TerrainChunk* TerrainInfini::Tuile(int cx, int cz) const
{
    // The map holds indices because the vector may move its tiles as it grows; a returned pointer
    // lasts only until a tile is added.
    auto it = terrainChunkDictionary_.find({cx, cz});
    return it == terrainChunkDictionary_.end() ? nullptr : &tuiles_[it->second];
}

bool TerrainInfini::UpdateVisibleChunks(double viewerX, double viewerZ)
{
    // floor, not a plain cast, so that x = -1 falls in cell -1 instead of 0.
    const int cx = static_cast<int>(std::floor(viewerX / CoteTuile));
    const int cz = static_cast<int>(std::floor(viewerZ / CoteTuile));
    bool change = false;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const std::pair<int, int> cle{cx + dx, cz + dz};
            auto it = terrainChunkDictionary_.find(cle);
            if (it == terrainChunkDictionary_.end())
            {
                // A new tile starts hidden and is shown or hidden from the next frame on.
                TerrainChunk t;
                t.cx = cle.first;
                t.cz = cle.second;
                t.x = cle.first * CoteTuile;
                t.z = cle.second * CoteTuile;
                // The size before push_back is the new tile's index, so this comes first.
                terrainChunkDictionary_.emplace(cle, tuiles_.size());
                tuiles_.push_back(t);
                change = true;
                continue;
            }
            TerrainChunk& t = tuiles_[it->second];
            // From (0, 0), the tile centred on (5000, 5000) is 2500 away on each axis, about 3536
            // in all, within the 3750 limit.
            const bool visible = t.Distance(viewerX, viewerZ) <= maxViewDist;
            if (visible != t.visible)
            {
                t.visible = visible;
                change = true;
            }
        }
    return change;
}
