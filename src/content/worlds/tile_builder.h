#pragma once

#include "content/worlds/world_map.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {

/// With its chain, callbacks, ground and features. Its scenery is modelled only when it unlocks.
Tile& AddTile(Tilemap& tilemap, const WorldMap& map, const MapTile& mapTile);

/// By layer.
std::vector<TileZoneInfos> ZonesOf(const MapTile& tile);

}  // namespace Quillo::Content
