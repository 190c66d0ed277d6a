#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <functional>

namespace Quillo {
class Object;
}

namespace Quillo::Content {

struct MapTile;
struct WorldMap;

inline constexpr float kTileSize = 9;

/// Gives `model` the tile's slab, ground, dressing, kerb and shore. The mesh is built when `model` is first shown, so
/// the map must outlive it.
void AddTileModel(Object& model, const WorldMap& map, const MapTile& tile);

/// Gives `colliders` a child with a solid for each building and prop that stands in the way. The ground is not
/// among them.
void AddDressingColliders(Object& colliders, const WorldMap& map, const MapTile& tile);

/// Keeps the quay's kerb only on the sides where there is no land. `isLand` is asked with a step to a neighbour, such
/// as (1, 0). Until this is first called the kerb runs all round.
void FitTileKerb(Object& model, const std::function<bool(Int2 step)>& isLand);

/// The looks of all the map's tiles, without the game's rules: for development scenes.
void AddWorldLook(Object& parent, const WorldMap& map);

/// The tile's colour on the map picture.
Color TileMapColor(const WorldMap& map, const MapTile& tile);

}  // namespace Quillo::Content
