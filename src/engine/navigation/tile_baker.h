#pragma once

#include "engine/physics/volume.h"

#include <vector>

class dtNavMesh;

namespace Quillo {

/// The side of the squares in which the mesh is built and replaced.
inline constexpr float kNavTileSize = 8;
/// How far beyond its square something can matter to a tile.
inline constexpr float kNavTileBorder = 1;

/// All that a tile is made from: while this stays the same, so does the tile.
struct TileSources {
    std::vector<Volume> grounds;  ///< Boxes of no height.
    std::vector<Volume> obstacles;

    bool operator==(const TileSources&) const = default;
};

/// Builds the tile at that place in the grid, where the mesh must have none, and adds it unless nothing is walkable.
void BakeTile(dtNavMesh& mesh, Int2 place, const TileSources& sources);

}  // namespace Quillo
