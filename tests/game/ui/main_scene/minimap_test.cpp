#include "game/ui/main_scene/map/minimap.h"
#include "game/world/world_plan.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

constexpr Color kRoad = Color::Hex(0x5B6378);

WorldPlan PlanOf(std::initializer_list<Int2> tiles)
{
    WorldPlan plan{.minTile = Int2(std::numeric_limits<int>::max()), .maxTile = Int2(std::numeric_limits<int>::min())};
    for (const Int2& tile : tiles) {
        plan.tiles.Add(tile, {.tileColor = kRoad});
        plan.minTile = glm::min(plan.minTile, tile);
        plan.maxTile = glm::max(plan.maxTile, tile);
    }
    return plan;
}

Color PixelAt(const Minimap& minimap, Int2 pixel)
{
    const Int2 size = minimap.mapTexture->Size();
    return minimap.mapTexture->Pixels()[size_t(pixel.y * size.x + pixel.x)].Unpacked();
}

void ExpectColor(Color actual, Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 0.01f);
    EXPECT_NEAR(actual.g, expected.g, 0.01f);
    EXPECT_NEAR(actual.b, expected.b, 0.01f);
    EXPECT_NEAR(actual.a, expected.a, 0.01f);
}

TEST(Minimap, TheSquareLeavesABorderOnTheLongerSideAndCentresTheShorterOne)
{
    struct Case {
        std::initializer_list<Int2> tiles;
        int side;
        Int2 offset;
    };
    const Case cases[] = {
        {{{0, 0}}, 3, {-1, -1}},
        {{{-2, 5}, {2, 5}}, 7, {-3, 2}},  // 5 wide, 1 high: three rows above and below
        {{{4, -3}, {4, 0}}, 6, {2, -4}},  // 1 wide, 4 high: the spare pixel of an odd margin is on the right
        {{{-5, -5}, {5, 11}}, 19, {-9, -6}},
    };
    for (const Case& each : cases) {
        const WorldPlan plan = PlanOf(each.tiles);
        const Minimap minimap(0, &plan, nullptr);
        EXPECT_EQ(minimap.mapTexture->Size(), Int2(each.side));
        EXPECT_EQ(minimap.pixelSize, Vec2(float(each.side) * Minimap::kTileSize));
        EXPECT_EQ(minimap.offset, each.offset);
        EXPECT_EQ(minimap.mapTexture->filter, Texture::Filter::Point);
    }
}

TEST(Minimap, AnOpenTileShowsItsColourAndEveryOtherTileOfThePlanIsShadedAsLocked)
{
    const WorldPlan plan = PlanOf({{0, 0}, {1, 0}, {2, 0}});
    TilesSaves saves;
    saves.Add({0, 0}, {.unlocked = true});
    saves.Add({1, 0}, {.unlocked = false});
    saves.Add({9, 9}, {.unlocked = true});  // Not of this world: ignored, and nothing is written beyond the picture.
    const Minimap minimap(0, &plan, &saves);

    ExpectColor(PixelAt(minimap, minimap.PixelOf({0, 0})), kRoad);
    // A tile to come sinks most of the way into the navy, yet keeps a trace of its own colour.
    const auto fromNavy = [](Color color) {
        const Color navy = Minimap::kLockedColor;
        return glm::distance(Vec3(color.r, color.g, color.b), Vec3(navy.r, navy.g, navy.b));
    };
    const Color locked = PixelAt(minimap, minimap.PixelOf({1, 0}));
    ExpectColor(locked, Minimap::LockedShade(kRoad));
    EXPECT_LT(fromNavy(locked), fromNavy(kRoad) / 2);
    EXPECT_GT(fromNavy(locked), 0.05f);
    ExpectColor(PixelAt(minimap, minimap.PixelOf({2, 0})), Minimap::LockedShade(kRoad));
    ExpectColor(PixelAt(minimap, {0, 0}), kClear);
    EXPECT_EQ(minimap.PlaceOf({2, 0}), Vec2(300, 200));
}

TEST(Minimap, AWorldWithoutAPlanOrSavesIsAnEmptyPicture)
{
    const Minimap minimap(3, nullptr, nullptr);
    EXPECT_EQ(minimap.index, 3);
    EXPECT_EQ(minimap.mapTexture->Size(), Int2(2));
    for (const Color32 pixel : minimap.mapTexture->Pixels())
        ExpectColor(pixel.Unpacked(), kClear);

    const WorldPlan plan = PlanOf({{0, 0}});
    ExpectColor(PixelAt(Minimap(0, &plan, nullptr), {1, 1}), Minimap::LockedShade(kRoad));
}

}  // namespace
}  // namespace Quillo
