/*
 * Lays the top surface of a tile, with x and z running from minus to plus half a tile and the base
 * at y = 0. The entry point picks a base colour from the ground and the theme, then hands over to
 * one laying routine, or to the road builder, which alone needs the joined sides. Each routine
 * covers the tile with quads and puts joints, stains and cracks on top at multiples of kCoat, so
 * that the layers keep a fixed order. Variation comes from the seed and an index, so separate
 * details need separate indices.
 */
#include "content/city/ground.h"

#include "content/city/tile_look.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kHalf = kTileSize / 2;

/// Somewhere on the tile, at least `margin` from its sides.
Vec3 Spot(int seed, int index, float margin, float height)
{
    // Each index takes two neighbouring numbers, 2i for x and 2i + 1 for z, so different indices
    // share none. A value of 0.5 lands in the middle. The margin must stay below half a tile, or
    // the span turns negative.
    const float span = kTileSize - 2 * margin;
    return {(Scatter(seed, 2 * index) - 0.5f) * span, height, (Scatter(seed, 2 * index + 1) - 0.5f) * span};
}

/// Calls `lay` with the number and the centre of each square of a grid over the tile.
void ForEachSquare(int across, const std::function<void(Int2, Vec3)>& lay)
{
    // With two squares across, the centres lie a quarter tile either side of the middle. The
    // callback runs before this returns, so callers may capture their locals by reference.
    const float size = kTileSize / float(across);
    for (int row = 0; row < across; ++row) {
        for (int column = 0; column < across; ++column)
            lay({column, row}, Vec3(float(column) + 0.5f, 0, float(row) + 0.5f) * size - Vec3(kHalf, 0, kHalf));
    }
}

void AddJoints(Model& ground, int across, Color color)
{
    const float size = kTileSize / float(across);
    // Each line is shifted inwards by half its width, so it starts at the tile's low edge and
    // stays on the tile. The high edges get no line, which avoids a double one where two jointed
    // tiles meet.
    ground.Quad({0.045f, kTileSize}, color).At(0.022f - kHalf, kCoat, 0).Repeat(across, {size, 0, 0});
    ground.Quad({kTileSize, 0.055f}, color).At(0, kCoat, 0.027f - kHalf).Repeat(across, {0, 0, size});
}

void AddCrack(Model& ground, int seed, int index, Color color)
{
    // The ends are about 0.41 from the centre, so the margin of 0.7 keeps the crack on the tile at
    // any angle. At 2 * kCoat it lies above the joints.
    ground.Stroke({{-0.4f, 0}, {-0.15f, 0.12f}, {0.05f, -0.06f}, {0.4f, 0.1f}}, 0.035f, color)
        .Yaw(Scatter(seed, index) * 180)
        .At(Spot(seed, index, 0.7f, 2 * kCoat));
}

void LayPavement(Model& ground, Color color, int seed)
{
    // The column plus 6 times the row numbers the squares 0 to 35 without repeats, so each slab
    // draws its own shade.
    ForEachSquare(6, [&](Int2 square, Vec3 center) {
        ground.Quad(Vec2(kTileSize / 6), color.Shaded(0.975f + 0.05f * Scatter(seed, square.x + 6 * square.y)))
            .At(center);
    });
    AddJoints(ground, 6, color.Shaded(0.89f));
    for (int i = 0; i < 2; ++i)
        AddCrack(ground, seed, i, color.Shaded(0.84f));
}

void LayPlaza(Model& ground, const CityTheme& theme, int seed)
{
    ForEachSquare(8, [&](Int2 square, Vec3 center) {
        // An odd sum of column and row takes the plain colour and an even one the pattern, which
        // makes a chequerboard.
        const Color color = (square.x + square.y) % 2 ? theme.plaza : Lerp(theme.plaza, theme.plazaPattern, 0.7f);
        ground.Quad(Vec2(kTileSize / 8), color.Shaded(0.99f + 0.025f * Scatter(seed, square.x + 8 * square.y)))
            .At(center);
    });
    // One border strip, flush with the side because 0.11 is half its width, is turned to all four
    // sides. The strips overlap in the corners, unseen as they share one colour.
    ground.Quad({kTileSize, 0.22f}, theme.plazaPattern.Shaded(0.93f)).At(0, kCoat, kHalf - 0.11f).Ring(4);
}

void LayLot(Model& ground, Color color, int seed)
{
    ForEachSquare(3, [&](Int2 square, Vec3 center) {
        ground.Quad(Vec2(kTileSize / 3), color.Shaded(0.975f + 0.05f * Scatter(seed, square.x + 3 * square.y)))
            .At(center);
    });
    AddJoints(ground, 3, color.Shaded(0.88f));
    for (int i = 0; i < 3; ++i) {
        AddCrack(ground, seed, i, color.Shaded(0.8f));
        // Stains lie at half a coat, under joints and cracks. Indices from 9 keep their places
        // independent of the cracks' 0 to 2. The widest reaches 0.42 * 1.4, about 0.59, well
        // within the margin of 1.
        ground.Disc(0.22f + 0.1f * float(i), color.Shaded(0.9f), 9)
            .Scale(1.4f, 1, 1)
            .At(Spot(seed, 9 + i, 1, kCoat / 2));
    }
}

void LayGrass(Model& ground, Color color, int seed)
{
    // Six stripes of 1.5 cover 9 units, so these literals have to change along with kTileSize.
    for (int stripe = 0; stripe < 6; ++stripe)
        ground.Quad({kTileSize, 1.5f}, color.Shaded(stripe % 2 ? 1 : 0.955f))
            .At(0, 0, float(stripe) * 1.5f + 0.75f - kHalf);
    ground.Quad({1.3f, kTileSize}, kSand.Shaded(0.94f)).At(0, kCoat, 0);
    ground.Quad({kTileSize, 1.3f}, kSand.Shaded(0.94f)).At(0, kCoat, 0);
    ground.Disc(1.9f, kSand.Shaded(0.94f), 18).At(0, kCoat, 0);
    for (int i = 0; i < 30; ++i) {
        const Vec3 spot = Spot(seed, i, 0.4f, 0);
        // Keeps tufts and flowers off the paths, whose half width is 0.65, and off the round place
        // of radius 1.9, with a little to spare. A spot at (3, 0.5) is dropped because 0.5 is
        // below 0.9. Fewer than 30 plants may remain.
        if (std::min(std::abs(spot.x), std::abs(spot.z)) < 0.9f || Length(spot) < 2.1f)
            continue;
        // Every third index is a flower. The others are two blades, the second sunk by 0.06 so
        // that it looks shorter.
        if (i % 3)
            ground.Cone(0.06f, 0, 0.24f, Lerp(color, kLeaves, 0.6f), 3)
                .On(spot.x, 0, spot.z)
                .NoBottom()
                .Repeat(2, {0.11f, -0.06f, 0});
        else
            ground.Disc(0.07f, kCard, 5).At(spot + kUp * 0.02f);
    }
}

void LaySand(Model& ground, Color color, int seed)
{
    ground.Quad(Vec2(kTileSize), color);
    // Patches, ripples and pebbles use indices from 40, 0 and 20, so they do not share places.
    // They also lie at rising heights, half a coat, one and two. The widest patch reaches 1.06 *
    // 1.5 = 1.59, inside its margin of 1.7.
    for (int i = 0; i < 4; ++i)
        ground.Disc(0.7f + 0.12f * float(i), color.Shaded(0.975f), 12)
            .Scale(1.5f, 1, 0.9f)
            .At(Spot(seed, 40 + i, 1.7f, kCoat / 2));
    for (int i = 0; i < 9; ++i) {
        ground.Stroke({{-0.5f, 0}, {-0.2f, 0.1f}, {0.15f, -0.02f}, {0.5f, 0.08f}}, 0.06f, color.Shaded(0.92f))
            .At(Spot(seed, i, 0.7f, kCoat));
        ground.Disc(0.07f, i % 2 ? kCard : kWood, 5).At(Spot(seed, 20 + i, 0.4f, 2 * kCoat));
    }
}

void LayBoardwalk(Model& ground, Color color, int seed)
{
    constexpr int kPlanks = 15;
    constexpr float kPlank = kTileSize / kPlanks;
    for (int plank = 0; plank < kPlanks; ++plank) {
        const float z = (float(plank) + 0.5f) * kPlank - kHalf;
        ground.Quad({kTileSize, kPlank}, color.Shaded(0.95f + 0.09f * Scatter(seed, plank))).At(0, 0, z);
        ground.Quad({kTileSize, 0.05f}, color.Shaded(0.78f)).At(0, kCoat, z - kPlank / 2 + 0.025f);
        // The butt joints shift by one unit from plank to plank: -4, -1, 2, then -3, 0, 3, then
        // -2, 1, 4. The pattern repeats after three planks and spans a tile of 9.
        ground.Quad({0.04f, kPlank}, color.Shaded(0.78f)).At(float(plank % 3) - 4, kCoat, z).Repeat(3, {3, 0, 0});
    }
}

}  // namespace

Color GroundColor(Ground ground, const CityTheme& theme)
{
    switch (ground) {
    case Ground::Road:
    case Ground::Bridge: return kAsphalt;
    // Leaves the switch for the pavement colour at the end, which also serves as the fallback for
    // a value without a case.
    case Ground::Pavement: break;
    case Ground::Plaza: return theme.plaza;
    case Ground::Lot: return Lerp(kAsphalt, theme.pavement, 0.42f);
    case Ground::Grass: return kGrass;
    case Ground::Sand: return theme.style == CityStyle::LasVagos ? Lerp(kSand, theme.quay, 0.25f) : kSand;
    case Ground::Boardwalk: return Lerp(kWood, theme.trim, 0.3f);
    }
    return theme.pavement;
}

Model GroundModel(Ground ground, const CityTheme& theme, Sides joined, int seed)
{
    // The road builder takes no colour and works from the theme itself; the other routines shade
    // this one, except the plaza, which mixes two colours of the theme.
    const Color color = GroundColor(ground, theme);
    Model model;
    switch (ground) {
    case Ground::Road:
    case Ground::Bridge: return RoadModel(theme, joined, seed);
    case Ground::Pavement: LayPavement(model, color, seed); break;
    case Ground::Plaza: LayPlaza(model, theme, seed); break;
    case Ground::Lot: LayLot(model, color, seed); break;
    case Ground::Grass: LayGrass(model, color, seed); break;
    case Ground::Sand: LaySand(model, color, seed); break;
    case Ground::Boardwalk: LayBoardwalk(model, color, seed); break;
    }
    return model;
}

}  // namespace Quillo::Content
