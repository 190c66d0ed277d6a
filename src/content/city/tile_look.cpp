#include "content/city/tile_look.h"

#include "content/kit/palette.h"
#include "content/scenery/slab.h"
#include "content/worlds/world_map.h"

namespace Quillo::Content {

void AddTileModel(Object& model, const WorldMap& map, const MapTile& tile)
{
    AddSlab(model, {}, TileMapColor(map, tile));
}

void AddDressingColliders(Object&, const WorldMap&, const MapTile&) {}

void FitTileKerb(Object&, const std::function<bool(Int2)>&) {}

Color TileMapColor(const WorldMap&, const MapTile& tile)
{
    return tile.ground == Ground::Road ? Palette::kAsphalt : Palette::kPavement;
}

}  // namespace Quillo::Content
