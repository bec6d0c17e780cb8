#pragma once
#include <cmath>
#include <map>
#include <utility>
#include <vector>

// Square ground tiles laid around the viewer so that the ground never ends: the 3 × 3 tiles
// around it are created (hidden) or shown when within view distance. Tiles are never removed.
class TerrainInfini
{
public:
    static constexpr int chunkSize = 500;
    // A tile's side, metres.
    static constexpr double CoteTuile = chunkSize * 10.0;
    static constexpr double maxViewDist = chunkSize * 10.0 * 0.75;

    struct TerrainChunk
    {
        int cx = 0, cz = 0;      // tile coordinates
        double x = 0, z = 0;     // position: coordinates × tile side, metres
        bool visible = false;
        // Distance from a point to the tile's square (0 inside), metres.
        double Distance(double px, double pz) const;
    };

    // One frame with the viewer at (x, z); returns true when a tile was created or changed.
    bool UpdateVisibleChunks(double viewerX, double viewerZ);

    // Tiles in creation order.
    const std::vector<TerrainChunk>& Tuiles() const { return tuiles_; }
    const TerrainChunk* Tuile(int cx, int cz) const;
    std::size_t Nombre() const { return tuiles_.size(); }

private:
    std::map<std::pair<int, int>, std::size_t> terrainChunkDictionary_;
    std::vector<TerrainChunk> tuiles_;
};
