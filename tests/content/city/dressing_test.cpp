#include "content/city/prop.h"
#include "content/city/tile_look.h"
#include "content/worlds/world_map.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quillo::Content {
namespace {

constexpr float kHalfTile = kTileSize / 2;
/// Boats lie in the water beside their tile.
constexpr std::string_view kAfloat[] = {"Tugboat", "Yacht", "Sailboat", "Buoy"};
/// Awnings, signs and the crowns of trees may lean this far out over the edge of their tile.
constexpr float kEaves = 0.5f;
/// Terraced houses and railings may touch.
constexpr float kTouch = 0.06f;
/// Two storeys and their roof clutter; anything taller hides whoever walks behind it.
constexpr float kStreetHeight = 5.2f;

struct Placed {
    const MapLine* line;
    Bounds bounds;
};

std::vector<Placed> ObstaclesOf(const WorldMap& map, const MapTile& tile)
{
    std::vector<Placed> placed;
    for (const MapLine& line : tile.dressing) {
        const Mat4 place = Compose(line.position, AngleAxis(line.yaw, kUp), kOne);
        for (const Prop::Obstacle& obstacle : PropOf(line, At(map.cities, tile.city).style).Obstacles()) {
            Bounds bounds = obstacle.bounds.Transformed(place);
            bounds.min += Vec3(kTouch / 2);
            bounds.max -= Vec3(kTouch / 2);
            placed.push_back({&line, bounds});
        }
    }
    return placed;
}

bool IsAfloat(const MapLine& line) { return std::ranges::count(kAfloat, line.name) > 0; }

struct Street {
    const WorldMap* map;
    const MapTile* tile;
};

/// The streets held to the rules of dressing: the first world's first 25 tiles, which every new player walks, in the
/// order of their districts and of their prices within them (the order in which the map describes them); and every
/// tile of the sun belt.
std::vector<Street> DressedStreets()
{
    constexpr size_t kOpening = 25;
    const WorldMap& first = WorldMaps().front();
    std::vector<Street> streets;
    for (const MapTile& tile : first.tiles)
        streets.push_back({&first, &tile});
    std::ranges::sort(streets, {}, [](const Street& street) {
        return std::pair(street.tile->district, street.tile->automaticPrice);
    });
    streets.resize(std::min(streets.size(), kOpening));
    const WorldMap& sunBelt = WorldMaps().at(1);
    for (const MapTile& tile : sunBelt.tiles)
        streets.push_back({&sunBelt, &tile});
    return streets;
}

TEST(Dressing, EveryPropBuildsInEveryCity)
{
    for (const std::span<const PropKind> chapter :
         {Buildings(), StreetFurniture(), YardProps(), Plants(), LeisureProps(), Vehicles(), BrokelinLandmarks()}) {
        for (const PropKind& kind : chapter) {
            for (const CityStyle style :
                 {CityStyle::Brokelin, CityStyle::NewVork, CityStyle::LasVagos, CityStyle::MiamiVisity}) {
                const MapLine line = MapLine::Parse(fmt::format("{} 3 \"DELI\"", kind.name), "test");
                const Prop& prop = PropOf(line, style);
                EXPECT_GT(prop.TriangleCount(), 0) << kind.name;
            }
        }
    }
}

TEST(Dressing, StreetsAreFullAndPassable)
{
    ASSERT_GE(DressedStreets().size(), 100u);
    for (const auto& [mapOfTile, tile] : DressedStreets()) {
        const WorldMap& map = *mapOfTile;
        const std::string where =
            fmt::format("{} tile {} {}", At(map.cities, tile->city).name, tile->position.x, tile->position.y);
        EXPECT_GE(tile->dressing.size(), 4u) << where << " is bare";

        for (const MapLine& line : tile->dressing) {
            Model model = PropOf(line, At(map.cities, tile->city).style);
            const Bounds extent =
                model.Whole().Extent().Transformed(Compose(line.position, AngleAxis(line.yaw, kUp), kOne));
            const Vec3 reach = glm::max(glm::abs(extent.min), glm::abs(extent.max));
            // Until its neighbour opens, anything beyond the tile's edge hangs over the water.
            if (!IsAfloat(line))
                EXPECT_LE(std::max(reach.x, reach.z), kHalfTile + kEaves) << line.source << " leaves its tile";
        }

        const std::vector<Placed> obstacles = ObstaclesOf(map, *tile);
        for (size_t i = 0; i < obstacles.size(); ++i) {
            const Placed& each = obstacles[i];
            if (each.bounds.max.y > kStreetHeight) {
                EXPECT_EQ(map.Find(tile->position + Int2(0, 1)), nullptr)
                    << each.line->source << " hides the street behind it";
            }
            for (size_t k = i + 1; k < obstacles.size(); ++k) {
                const Placed& other = obstacles[k];
                EXPECT_TRUE(each.line == other.line || !each.bounds.Overlaps(other.bounds))
                    << each.line->source << " stands in " << other.line->source;
            }
        }
    }
}

/// Where a payment pad on the neighbour across `step` asks the player to stand: along the middle of the side, from
/// 0.2 to 1.9 inside it, as the pad puts it.
Bounds PlaceToPay(Int2 step)
{
    const Vec3 across(float(step.x), 0, float(step.y));
    const Vec3 along(float(step.y), 0, float(step.x));
    const Vec3 center = across * (kHalfTile - 0.2f - 0.85f);
    const Vec3 half = glm::abs(across) * 0.85f + glm::abs(along) * 1.8f;
    return {center - half, center + half + kUp * 2.0f};
}

TEST(Dressing, StreetsLeaveThePlacesToPayClear)
{
    for (const auto& [mapOfTile, tile] : DressedStreets()) {
        const WorldMap& map = *mapOfTile;
        for (const Int2& step : {Int2(0, 1), Int2(1, 0), Int2(0, -1), Int2(-1, 0)}) {
            const Int2 neighbour = tile->position + step;
            // The first tile never has a pad; water has none either.
            if (neighbour == map.spawn || !map.Find(neighbour))
                continue;
            for (const Placed& each : ObstaclesOf(map, *tile)) {
                EXPECT_FALSE(PlaceToPay(step).Overlaps(each.bounds))
                    << each.line->source << " stands where one pays for tile " << neighbour.x << " " << neighbour.y;
            }
        }
    }
}

TEST(Dressing, ThePlayerArrivesInTheOpen)
{
    for (const WorldMap& map : WorldMaps()) {
        const MapTile& spawn = *map.Find(map.spawn);
        for (const Placed& each : ObstaclesOf(map, spawn)) {
            Bounds room{spawn.spawnOffset - Vec3(1, 0, 1), spawn.spawnOffset + Vec3(1, 2, 1)};
            EXPECT_FALSE(room.Overlaps(each.bounds)) << each.line->source;
        }
    }
}

}  // namespace
}  // namespace Quillo::Content
