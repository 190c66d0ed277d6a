/*
 * Checks the minimap of a world: a square picture with one pixel per tile, and a finer texture of
 * tile edges drawn over it. PlanOf builds a small plan with its bounds, the Minimap constructor
 * draws both textures from plan and saves, and PixelAt and EdgeAt read single points back. Tile
 * coordinates may be negative; the map's offset turns them into pixels counted from the corner of
 * the square.
 */
#include "game/ui/main_scene/map/minimap.h"
#include "game/world/world_plan.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

constexpr Color kRoad = Color::Hex(0x5B6378);

WorldPlan PlanOf(std::initializer_list<Int2> tiles)
{
    // The bounds start inside out, so the first tile sets both of them. With an empty list they
    // would stay that way.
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
    // Pixels lie row by row, so the index is y * width + x. The position is not checked, and the
    // caller has to stay inside the picture.
    return minimap.mapTexture->Pixels()[size_t(pixel.y * size.x + pixel.x)].Unpacked();
}

void ExpectColor(Color actual, Color expected)
{
    // Channels read back from Color32 are rounded to steps of about 0.004, so an exact comparison
    // would fail.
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
    // The side is the longer extent plus one pixel at both ends, and the offset is the lowest tile
    // minus the margin before it. In the last case the plan is 11 wide and 17 high, so the side is
    // 19. That leaves 8 spare columns, 4 on either side, and the offset is -5 - 4 = -9 across and
    // -5 - 1 = -6 up.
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

/// A colour of the given hue, saturation and value, all 0..1, opaque.
Color FromHsv(float hue, float saturation, float value)
{
    const float sector = hue * 6;
    const float chroma = value * saturation;
    const float second = chroma * (1 - std::abs(std::fmod(sector, 2.0f) - 1));
    const float least = value - chroma;
    const std::array<Vec3, 6> sectors{Vec3(chroma, second, 0), Vec3(second, chroma, 0), Vec3(0, chroma, second),
                                      Vec3(0, second, chroma), Vec3(second, 0, chroma), Vec3(chroma, 0, second)};
    // A hue of 1 gives sector 6, which wraps round to the first one, the same red as hue 0.
    const Vec3 rgb = sectors[size_t(sector) % 6] + least;
    return {rgb.r, rgb.g, rgb.b, 1};
}

TEST(Minimap, AnOpenTileShowsItsColourAndEveryOtherTileOfThePlanIsLocked)
{
    const WorldPlan plan = PlanOf({{0, 0}, {1, 0}, {2, 0}});
    TilesSaves saves;
    saves.Add({0, 0}, {.unlocked = true});
    saves.Add({1, 0}, {.unlocked = false});
    saves.Add({9, 9}, {.unlocked = true});  // Not of this world: ignored, and nothing is written beyond the picture.
    const Minimap minimap(0, &plan, &saves);

    // The hue falls in sector 3, with a chroma of 0.35 * 0.9 = 0.315, and comes out at about
    // (0.035, 0.109, 0.35). A tile saved as locked and one without a save must both show it.
    const Color navy = FromHsv(0.62777776f, 0.9f, 0.35f);
    ExpectColor(PixelAt(minimap, minimap.PixelOf({0, 0})), kRoad);
    ExpectColor(PixelAt(minimap, minimap.PixelOf({1, 0})), navy);
    ExpectColor(PixelAt(minimap, minimap.PixelOf({2, 0})), navy);
    ExpectColor(PixelAt(minimap, {0, 0}), kClear);
    // Three tiles wide and one high make a side of 5 and an offset of (-1, -2). Tile (2, 0) is
    // therefore pixel (3, 2), and at 100 units a tile its place is (300, 200).
    EXPECT_EQ(minimap.PlaceOf({2, 0}), Vec2(300, 200));
}

/// A texel of the edges drawn over the picture: `texel` counts from the lower left corner of the tile at `pixel`.
Color EdgeAt(const Minimap& minimap, Int2 pixel, Int2 texel)
{
    // A map pixel covers a square of kEdgeTexels by kEdgeTexels texels, so its lower left texel is
    // the pixel position times that number.
    const Int2 at = pixel * Minimap::kEdgeTexels + texel;
    return minimap.edgeTexture->Pixels()[size_t(at.y * minimap.edgeTexture->Size().x + at.x)].Unpacked();
}

TEST(Minimap, EveryTileOfThePlanIsEdgedLightAboveAndDarkBelowAndTheSeaIsLeftBare)
{
    const WorldPlan plan = PlanOf({{0, 0}, {1, 0}, {2, 0}});
    TilesSaves saves;
    saves.Add({0, 0}, {.unlocked = true});
    const Minimap minimap(0, &plan, &saves);
    constexpr int kLast = Minimap::kEdgeTexels - 1;

    EXPECT_EQ(minimap.edgeTexture->Size(), minimap.mapTexture->Size() * Minimap::kEdgeTexels);
    // One tile is open and the other has no save: both are edged alike.
    for (const Int2& tile : {Int2(0, 0), Int2(1, 0)}) {
        const Int2 pixel = minimap.PixelOf(tile);
        // Rows count upwards, so kLast is the top row of the tile and 0 the bottom one. The middle
        // column keeps clear of the corners.
        const Color top = EdgeAt(minimap, pixel, {kLast / 2, kLast});
        const Color bottom = EdgeAt(minimap, pixel, {kLast / 2, 0});
        EXPECT_GT(top.a, 0);
        EXPECT_GT(bottom.a, 0);
        EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
        // The face of the tile shows its own pixel through.
        ExpectColor(EdgeAt(minimap, pixel, Int2(kLast / 2)), kClear);
    }
    // Pixel (0, 0) belongs to the border round the plan, where no tile lies.
    ExpectColor(EdgeAt(minimap, {0, 0}, {kLast / 2, kLast}), kClear);
}

TEST(Minimap, AWorldWithoutAPlanOrSavesIsAnEmptyPicture)
{
    const Minimap minimap(3, nullptr, nullptr);
    EXPECT_EQ(minimap.index, 3);
    // An extent of zero leaves just the two border pixels, so even a world without a plan has a
    // texture to show.
    EXPECT_EQ(minimap.mapTexture->Size(), Int2(2));
    for (const Color32 pixel : minimap.mapTexture->Pixels())
        ExpectColor(pixel.Unpacked(), kClear);

    const WorldPlan plan = PlanOf({{0, 0}});
    // A single tile sits in the middle of a square of 3. Without saves it counts as locked.
    ExpectColor(PixelAt(Minimap(0, &plan, nullptr), {1, 1}), Minimap::kLockedColor);
}

}  // namespace
}  // namespace Quillo
