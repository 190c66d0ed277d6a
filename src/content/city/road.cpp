// A road tile. Its pieces are modelled for the north side, or the north-east corner, and turned to the others.

#include "content/city/ground.h"
#include "content/city/tile_look.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// Assembles a road tile from four pieces, one for each side, and lays a sheet of asphalt under
// them. RoadModel looks at whether a side and the next one are joined, and picks pavement,
// crossing, centre line or bend for it, with a corner between two joined sides. Markings, gutter
// and stains are flat sheets stacked in steps of kCoat, so a new layer needs a level of its own
// wherever it overlaps another.
constexpr float kHalf = kTileSize / 2;
constexpr float kWalk = 1.5f;               ///< The width of a pavement.
constexpr float kKerbLine = kHalf - kWalk;  ///< From the middle of the road.
constexpr float kKerbWidth = 0.22f;
constexpr float kPaintLevel = kRoadLevel + 2 * kCoat;
constexpr float kLineWidth = 0.15f;

/// A quarter of a circle, anticlockwise from `fromDegrees`.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, int steps)
{
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        // Gives steps + 1 points with both ends included, so steps must not be zero.
        const float angle = Radians(fromDegrees + 90 * float(step) / float(steps));
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

Model Drain()
{
    Model drain;
    drain.Quad({0.7f, 0.34f}, kSteel.Shaded(0.72f));
    drain.Quad({0.07f, 0.24f}, kRubber).At(-0.24f, kCoat, 0).Repeat(5, {0.12f, 0, 0});
    return drain;
}

/// The pavement along a side that no road leaves by. Its kerb stops where it meets another pavement.
Model Sidewalk(const CityTheme& theme, bool runsOutWest, bool runsOutEast, int seed)
{
    Model side;
    // Slabs start at the west edge. Six of 1.5 fill the tile's 9; five leave the east corner to
    // the next side's pavement, whose own west end covers it.
    for (int slab = 0; slab < (runsOutEast ? 6 : 5); ++slab) {
        const float x = (float(slab) + 0.5f) * kWalk - kHalf;
        side.Quad(Vec2(kWalk), theme.pavement.Shaded(0.975f + 0.05f * Scatter(seed, slab))).At(x, 0, kHalf - kWalk / 2);
        side.Quad({0.045f, kWalk}, theme.pavement.Shaded(0.89f)).At(x - kWalk / 2 + 0.022f, kCoat, kHalf - kWalk / 2);
    }
    const float west = runsOutWest ? -kHalf : -kKerbLine;
    const float east = runsOutEast ? kHalf : kKerbLine;
    side.Block({east - west, 0.1f, kKerbWidth}, kKerb).At((west + east) / 2, 3 * kCoat - 0.05f, kKerbLine).NoBottom();
    side.Quad({east - west, 0.25f}, kAsphalt.Shaded(0.88f))
        .At((west + east) / 2, kRoadLevel + kCoat, kKerbLine - 0.22f);
    side.Add(Drain()).At(1.8f, kPaintLevel, kKerbLine - 0.3f);
    return side;
}

/// The pavement between two roads that meet.
Model StreetCorner(const CityTheme& theme)
{
    const auto outline = [](float inset) {
        constexpr float kRadius = 0.9f;
        // A larger inset shrinks the radius and moves the straight edges by the same amount, so
        // the arc still meets them: with -0.11 the radius is 1.01 and the arc starts at x = 3.9 -
        // 1.01 = 2.89, which is kKerbLine - 0.11.
        Outline corner = Arc(Vec2(kKerbLine + kRadius), kRadius - inset, 180, 4);
        corner.insert(corner.end(), {{kHalf, kKerbLine + inset}, {kHalf, kHalf}, {kKerbLine + inset, kHalf}});
        return corner;
    };
    Model corner;
    corner.Prism(outline(-kKerbWidth / 2), 0.1f, kKerb).At(0, -0.05f, 0).NoBottom();
    corner.Polygon(outline(kKerbWidth / 2), theme.pavement).At(0, kCoat, 0);
    return corner;
}

Model CenterLine(Color paint)
{
    Model line;
    // Dashes lie at 1.125 and 3.375 from the middle, so the spacing stays 2.25 both across the
    // middle and over the border to the next tile.
    line.Quad({kLineWidth, 1.2f}, paint).At(0, kPaintLevel, kHalf / 4).Repeat(2, {0, 0, kHalf / 2});
    return line;
}

/// From the north side round to the east side.
Model BendLine(Color paint)
{
    Model line;
    const std::vector<Vec2> arc = Arc(Vec2(kHalf), kHalf, 180, 12);
    // The arc has points 0 to 12, and the dashes take 1 to 3, 5 to 7 and 9 to 11. A change to the
    // steps must keep i + 2 inside the arc.
    for (size_t i = 1; i < arc.size(); i += 4)
        line.Stroke({arc[i], arc[i + 1], arc[i + 2]}, kLineWidth, paint).At(0, kPaintLevel, 0);
    return line;
}

void AddWear(Model& road, int seed)
{
    const Vec3 manhole{Scatter(seed, 1) < 0.5f ? -1.3f : 1.3f, kPaintLevel, Scatter(seed, 2) < 0.5f ? -1.1f : 1.1f};
    if (Scatter(seed, 3) < 0.6f) {
        road.Disc(0.46f, kAsphalt.Shaded(0.76f), 12).At(manhole);
        road.Disc(0.37f, kAsphalt.Shaded(1.16f), 12).At(manhole + kUp * kCoat);
        road.Quad({0.46f, 0.06f}, kAsphalt.Shaded(0.8f))
            .At(manhole + Vec3(0, 2 * kCoat, -0.16f))
            .Repeat(3, {0, 0, 0.16f});
    }
    // Patch and crack take their places from the manhole's with signs flipped, so the three land
    // in different quarters of the road.
    road.RoundedRect({1.3f, 0.9f}, 0.15f, kAsphalt.Shaded(Scatter(seed, 4) < 0.5f ? 0.93f : 1.06f))
        .At(-manhole.x, kRoadLevel + kCoat, -manhole.z * 1.4f);
    road.Stroke({{-0.5f, 0}, {-0.2f, 0.15f}, {0.1f, -0.05f}, {0.5f, 0.12f}}, 0.04f, kAsphalt.Shaded(0.8f))
        .Yaw(Scatter(seed, 5) * 180)
        .At(manhole.x * 1.3f, kPaintLevel, -manhole.z * 1.5f);
}

}  // namespace

Model ZebraCrossing()
{
    Model crossing;
    crossing.Quad({0.42f, 1.25f}, kMarking).At(-2.25f, kPaintLevel, 0).Repeat(7, {0.75f, 0, 0});
    return crossing;
}

Model RoadModel(const CityTheme& theme, Sides joined, int seed)
{
    const Color paint = theme.style == CityStyle::NewVork || theme.style == CityStyle::LasVagos ? kGold : kMarking;
    const bool isJunction = joined.count() > 2;
    // With just two sides joined, 0 and 2 are equal on a straight road (both or neither) and
    // differ on a bend.
    const bool isBend = joined.count() == 2 && joined[0] != joined[2];
    Model road;
    // For a bend joining sides 0 and 1, side 0 adds the whole curve and the inner corner, side 1
    // adds nothing, and sides 2 and 3 get pavement.
    for (size_t side = 0; side < 4; ++side) {
        const bool joinsNext = joined[(side + 1) % 4];
        Model piece;
        if (!joined[side])
            piece.Add(Sidewalk(theme, joined[(side + 3) % 4], joinsNext, seed + int(side)));
        else if (isJunction)
            piece.Add(ZebraCrossing()).At(0, 0, kHalf - 0.75f);
        else if (!isBend)
            piece.Add(CenterLine(paint));
        else if (joinsNext)
            piece.Add(BendLine(paint));
        if (joined[side] && joinsNext)
            piece.Add(StreetCorner(theme));
        road.Add(piece).Yaw(90 * float(side));
    }
    AddWear(road, seed);
    road.Quad(Vec2(kTileSize), kAsphalt).At(0, kRoadLevel, 0);
    return road;
}

}  // namespace Quillo::Content
