#pragma once

#include "engine/base/math.h"

#include <array>

namespace Quillo {

struct TilemapConfig;

/// Between world positions and tiles. A tile's x is the world's x, and its y the world's z. Without a `config`, the
/// game's is used.
namespace TilemapUtilities {

/// The steps to a tile's neighbours, in the order in which they are loaded.
inline constexpr std::array kNeighbourSteps{Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)};

const TilemapConfig& GetConfig(const TilemapConfig* config = nullptr);

/// The centre of the tile, on the ground.
Vec3 TilePosToWorldPos(Int2 tile, const TilemapConfig* config = nullptr);
/// In the centred mode a position on a border belongs to the tile further from the origin.
Int2 WorldPosToTilePos(Vec3 position, const TilemapConfig* config = nullptr);
/// The centre of the tile under a position.
Vec3 WorldPosToTilePosCenter(Vec3 position, const TilemapConfig* config = nullptr);

}  // namespace TilemapUtilities
}  // namespace Quillo
