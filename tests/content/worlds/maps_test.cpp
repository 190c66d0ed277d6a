/*
 * Checks the world maps as data, without starting the game: that their tiles connect, that
 * together they use the unlock conditions, and that each city has its loot and its people. The
 * written worlds come from WorldMaps, while the error cases append a few lines to a tiny map and
 * compare the message that loading raises. Counts and sets are gathered over the tiles first and
 * judged afterwards.
 */
#include "content/worlds/world_builder.h"
#include "content/worlds/world_map.h"
#include "engine/base/check.h"
#include "game/world/tiles/tilemap_utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace Quillo::Content {
namespace {

using Kind = MapCondition::Kind;

constexpr std::string_view kSmallWorld = R"(
    spawn 0 0
    helicopter 1 0
    city "Brokelin" Brokelin 1
    district a "Old Town" 10
    ground _ Pavement
    columns 0  1
    row 0   _a _a
)";

WorldMap SmallWorld(std::string_view tiles)
{
    return WorldMap::Parse(fmt::format("{}{}", kSmallWorld, tiles), "small");
}

// An empty result means that the load went through. Exceptions other than FatalError pass on and
// fail the test.
std::string ErrorOf(const std::function<void()>& load)
{
    try {
        load();
    } catch (const FatalError& error) {
        return error.what();
    }
    return "";
}

/// Across land only: a tile that no walk from the spawn tile reaches can never be loaded.
std::set<std::pair<int, int>> Reachable(const WorldMap& map)
{
    std::set<std::pair<int, int>> reached{{map.spawn.x, map.spawn.y}};
    std::vector<Int2> open{map.spawn};
    while (!open.empty()) {
        const Int2 tile = open.back();
        open.pop_back();
        for (const Int2& step : TilemapUtilities::kNeighbourSteps) {
            const Int2 next = tile + step;
            // The insert succeeds once per tile, so a tile is queued once and the walk ends even
            // where tiles form loops.
            if (map.Find(next) && reached.insert({next.x, next.y}).second)
                open.push_back(next);
        }
    }
    return reached;
}

TEST(Maps, EveryTileOfAWorldIsReachedFromItsOpenSpawnTile)
{
    for (const WorldMap& map : WorldMaps()) {
        EXPECT_TRUE(map.Find(map.spawn)->unlock.empty());
        const std::set<std::pair<int, int>> reached = Reachable(map);
        // Reachable adds neighbours only when the map has them, so equal counts mean that no tile
        // was missed.
        EXPECT_EQ(reached.size(), map.tiles.size());
        EXPECT_TRUE(reached.contains({map.helicopter.x, map.helicopter.y}));
    }
}

TEST(Maps, EachCityHasFiftyTilesAndTheWorldsUseEveryKindOfCondition)
{
    std::set<Kind> kinds;
    bool hasOr = false;
    bool hasCountOnItsTile = false;
    for (const WorldMap& map : WorldMaps()) {
        std::vector<int> tilesOfCity(map.cities.size());
        for (const MapTile& tile : map.tiles) {
            ++tilesOfCity[size_t(tile.city)];
            for (const MapCondition& link : tile.unlock) {
                kinds.insert(link.kind);
                hasOr |= link.orNext;
                hasCountOnItsTile |= link.kind == Kind::TileAmount && link.isShown;
            }
        }
        EXPECT_EQ(map.cities.size(), 2u);
        // Fifty is a lower bound, taken on the smaller of the cities.
        EXPECT_GE(std::ranges::min(tilesOfCity), 50);
    }
    // Kinds are gathered over both worlds together, so a kind may be missing from one of them. A
    // new kind used in a map raises this number.
    EXPECT_EQ(kinds.size(), 9u);
    EXPECT_TRUE(hasOr);
    EXPECT_TRUE(hasCountOnItsTile);
}

/// What a city is played for: loot of its own, robbed at its stations and sold to its traders, a warehouse for some
/// of it, stations that only its workers rob for that warehouse, the law, a gang and its boss, and its hidden pieces.
TEST(Maps, EachCityRobsAndSellsItsOwnLootAndHasItsLawItsGangAndItsHiddenPieces)
{
    using Loot = std::set<std::string>;
    for (const WorldMap& map : WorldMaps()) {
        // Kept per world: two cities of one world may not share loot, but another world may use it
        // again.
        Loot claimed;
        for (int city = 0; city < int(map.cities.size()); ++city) {
            const std::string& name = map.cities[size_t(city)].name;
            Loot robbed, worked, sold, stored;
            std::map<std::string, int> count;
            for (const MapTile& tile : map.tiles) {
                if (tile.city != city)
                    continue;
                for (const MapLine& line : tile.features) {
                    ++count[line.name];
                    if (line.name == "station")
                        (line.Has("ForWorkers") ? worked : robbed).insert(line.Text(1));
                    else if (line.name == "trader")
                        sold.insert(line.arguments.begin(), line.arguments.end());
                    else if (line.name == "warehouse")
                        stored.insert(line.arguments.begin(), line.arguments.end());
                }
                // SpawnAI and SpawnCityBoss are callbacks of a tile and not features, so the
                // callbacks are counted by name too.
                for (const auto* callbacks : {&tile.onStart, &tile.onUnlocked})
                    for (const MapLine& line : *callbacks)
                        ++count[line.name];
            }
            // Equality works both ways: nothing robbed lacks a trader, and no trader asks for loot
            // that the player cannot rob in this city.
            EXPECT_EQ(robbed, sold) << name;
            EXPECT_GE(robbed.size(), 5u) << name;
            EXPECT_LE(robbed.size(), 6u) << name;
            // With the next check this makes a chain: what workers rob must be stored, and what is
            // stored must be robbed by the player as well. The sets are sorted, as
            // std::ranges::includes requires.
            EXPECT_TRUE(std::ranges::includes(robbed, stored)) << name;
            EXPECT_TRUE(std::ranges::includes(stored, worked)) << name;
            for (const std::string& loot : robbed)
                EXPECT_TRUE(claimed.insert(loot).second) << loot << " is robbed in two cities";
            EXPECT_GE(count["warehouse"], 1) << name;
            EXPECT_GE(count["cop"], 1) << name;
            EXPECT_GE(count["guard"], 1) << name;
            EXPECT_GE(count["SpawnAI"], 1) << name;
            EXPECT_EQ(count["SpawnCityBoss"], 1) << name;
            EXPECT_GE(count["collectible"], 3) << name;
        }
    }
}

TEST(Maps, AMisspeltPropOrTheClaimOfACityThatIsNotThereStopsTheLoad)
{
    const WorldMap misspelt = SmallWorld("tile 1 0 \n prop Lamps at 1 1");
    EXPECT_EQ(ErrorOf([&] { MakeLevelAsset(misspelt); }).substr(0, 37), "small:10: expected one of Shop, House");
    const WorldMap signed_ = SmallWorld("tile 1 0 \n prop Shop 2 \"DELI\" at 1 1");
    EXPECT_EQ(ErrorOf([&] { MakeLevelAsset(signed_); }), "");

    const WorldMap claims = SmallWorld("tile 1 0 \n unlock claimed 0 1 or claimed 1 0");
    const std::vector<WorldMap> oneCity{SmallWorld("")};
    // Arguments are world, then city. World 0 has a single city here, number 0, so "claimed 0 1"
    // is the claim reported, ahead of "claimed 1 0", whose world is absent too.
    EXPECT_EQ(ErrorOf([&] { claims.CheckClaims(oneCity, "small"); }),
              "small: tile 1 0 waits for city 1 of world 0, which is not there");
    const std::vector<WorldMap> twoWorlds{claims, SmallWorld("")};
    EXPECT_EQ(ErrorOf([&] { SmallWorld("tile 1 0 \n unlock claimed 1 0").CheckClaims(twoWorlds, "small"); }), "");
}

}  // namespace
}  // namespace Quillo::Content
