// The sides of a tile. Each is modelled as the south side, which the camera sees, and turned to the others.

#include "content/city/ground.h"
#include "content/city/tile_look.h"
#include "content/scenery/outdoors.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// Builds the stonework that shows round a tile's edge. CliffModel puts a plain mortar wall on all
// four sides, while QuayModel adds kerb, masonry and piles to the open ones only. The stones stand
// 0.015 in front of the mortar, which shows through their joints, so the two models are meant to
// be seen together.
constexpr float kHalf = kTileSize / 2;
constexpr float kCliffTop = -0.07f;
constexpr float kCliffFoot = kWaterLevel - 0.4f;
constexpr Color kWeed = Color::Hex(0x3F8F85);

Color WetWithDepth(Color stone, float y) { return Lerp(stone, kWeed, InverseLerp(-1.2f, kCliffFoot - 0.6f, y)); }

void AddMasonry(Model& side, Color stone)
{
    constexpr int kCourses = 4;
    constexpr Vec2 kStone{1.5f, 0.62f};
    for (int course = 0; course < kCourses; ++course) {
        const float y = -0.25f - (float(course) + 0.5f) * kStone.y;
        // Odd courses shift by half a stone and need a seventh to fill the row. Their first stone
        // starts at -5.25 and their last would end at 5.25, so both are cut at the tile's edge,
        // 4.5.
        for (int i = 0; i < 6 + course % 2; ++i) {
            const float start = (float(i) - 0.5f * float(course % 2)) * kStone.x - kHalf;
            const float left = std::max(start + 0.035f, -kHalf);
            const float right = std::min(start + kStone.x - 0.035f, kHalf);
            side.Panel({right - left, kStone.y - 0.08f},
                       WetWithDepth(stone.Shaded(0.97f + 0.14f * Scatter(course, i)), y))
                .At((left + right) / 2, y, -kHalf - 0.015f);
        }
    }
}

/// `overlap` carries the kerb round a corner at its left end.
Model QuaySide(const CityTheme& theme, bool overlap)
{
    constexpr int kStones = 6;
    constexpr float kStone = kTileSize / kStones;
    Model side;
    // Slightly wider than the step of 1.5, so neighbouring stones overlap and leave no gap.
    side.Box({kStone + 0.02f, 0.38f, 0.42f}, kKerb, 0.05f)
        .At((kStone - kTileSize) / 2, -0.09f, 0.09f - kHalf)
        .NoBottom()
        .Repeat(kStones, {kStone, 0, 0});
    if (overlap)
        side.Box({0.6f, 0.52f, 0.6f}, kKerb, 0.07f).At(0.1f - kHalf, -0.08f, 0.1f - kHalf).NoBottom();
    AddMasonry(side, theme.quay);
    side.Lathe({{0.19f, kCliffFoot}, {0.19f, -0.75f}, {0.13f, -0.68f}, {0, -0.68f}}, kDarkWood, 6)
        .At(2.25f, 0, -kHalf - 0.16f)
        .Gradient(kWeed.Shaded(0.7f), kWood)
        .MirrorX();
    return side;
}

}  // namespace

Model CliffModel(const CityTheme& theme)
{
    const Color mortar = theme.quay.Shaded(0.8f);
    Model cliffs;
    cliffs.Panel({kTileSize, kCliffTop - kCliffFoot}, mortar)
        .On(0, kCliffFoot, -kHalf)
        .Gradient(WetWithDepth(mortar, kCliffFoot), mortar)
        .Ring(4);
    return cliffs;
}

Model QuayModel(const CityTheme& theme, Sides open)
{
    Model quay;
    for (size_t side = 0; side < 4; ++side) {
        // Side 0 is north, hence the extra half turn. That brings the left end of side 0 to the
        // north-east corner, shared with side 1, so asking about the next side gives each corner
        // between two open sides exactly one block.
        if (open[side])
            quay.Add(QuaySide(theme, open[(side + 1) % 4])).Yaw(90 * float(side) + 180);
    }
    return quay;
}

}  // namespace Quillo::Content
