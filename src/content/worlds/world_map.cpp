#include "content/worlds/world_map.h"

#include "engine/base/assets.h"

namespace Quillo::Content {
namespace {

WorldMap Load(std::string_view assetName) { return WorldMap::Parse(Assets::Read(assetName), assetName); }

}  // namespace

const MapTile* WorldMap::Find(Int2 position) const
{
    const auto found = std::ranges::find(tiles, position, &MapTile::position);
    return found == tiles.end() ? nullptr : &*found;
}

const std::vector<WorldMap>& WorldMaps()
{
    static const std::vector<WorldMap> maps{Load("worlds/east_coast.txt"), Load("worlds/sun_belt.txt")};
    return maps;
}

}  // namespace Quillo::Content
