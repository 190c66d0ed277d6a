/*
 * Loads the game's world maps from their text assets and checks the links between them. WorldMaps
 * does this on its first call and then returns the same vector.
 */
#include "content/worlds/world_map.h"

#include "engine/base/assets.h"
#include "engine/base/check.h"

#include <fmt/format.h>

namespace Quillo::Content {
namespace {

// The position in this list is the world number that CityClaimed conditions use, so reordering the
// files changes what those conditions refer to.
constexpr std::string_view kWorldFiles[] = {"worlds/east_coast.txt", "worlds/sun_belt.txt"};

WorldMap Load(std::string_view assetName) { return WorldMap::Parse(Assets::Read(assetName), assetName); }

}  // namespace

// The search is linear; the pointer leads into tiles, and is null when no tile has that position.
const MapTile* WorldMap::Find(Int2 position) const
{
    const auto found = std::ranges::find(tiles, position, &MapTile::position);
    return found == tiles.end() ? nullptr : &*found;
}

void WorldMap::CheckClaims(std::span<const WorldMap> worlds, std::string_view fileName) const
{
    for (const MapTile& tile : tiles) {
        for (const MapCondition& link : tile.unlock) {
            const WorldMap* claimed = TryAt(worlds, link.world);
            if (link.kind == MapCondition::Kind::CityClaimed && !(claimed && HasIndex(claimed->cities, link.city)))
                throw FatalError(fmt::format("{}: tile {} {} waits for city {} of world {}, which is not there",
                                             fileName, tile.position.x, tile.position.y, link.city, link.world));
        }
    }
}

const std::vector<WorldMap>& WorldMaps()
{
    static const std::vector<WorldMap> maps = [] {
        std::vector<WorldMap> read;
        for (const std::string_view file : kWorldFiles)
            read.push_back(Load(file));
        // The checks wait until each file is read, because a tile may name a city in a world later
        // in the list.
        for (size_t world = 0; world < read.size(); ++world)
            read[world].CheckClaims(read, kWorldFiles[world]);
        return read;
    }();
    return maps;
}

}  // namespace Quillo::Content
