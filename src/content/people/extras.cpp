/*
 * Builds the things worn on the trunk by placing patches, bands and solids on the trunk's own
 * surface, so they follow any build. Positions are mostly given as an angle round the body, 0 in
 * front and 180 behind, with a height and a lift off the surface. The lifts decide which layer
 * shows where two overlap.
 */
#include "content/kit/palette.h"
#include "content/people/body.h"

namespace Quillo::Content {

namespace {

/// Clear of any top.
constexpr float kOver = 0.032f;

void AddCape(Model& m, const TorsoShape& shape, Color color)
{
    const auto pointAt = [&](int column, int row) {
        // Row 0 is the hem and row 3 the shoulders. At the hem down is 1, so y is 0.35, x is 1.6
        // times the shoulder's and z lies 0.17 further back; at row 3 down is 0 and the cloth sits
        // on the shoulders at 1.2.
        const float down = 1 - float(row) / 3;
        const Vec3 shoulder = shape.Point(240 - 20 * float(column), row == 3 ? 1.18f : 1.08f, kOver);
        // Odd columns hang 0.04 further back to make folds, which fade to nothing at the shoulders
        // because the offset is scaled by the root of down.
        const float fold = column % 2 ? 0.04f : 0;
        return Vec3(shoulder.x * (1 + down * 0.6f), 1.2f - down * 0.85f, shoulder.z - std::sqrt(down) * (0.17f + fold));
    };
    m.Sheet(7, 4, false, pointAt, color).TwoSided();
    m.Torus(0.16f, 0.04f, color, 8, 4).Pitch(10).At(0, 1.18f, 0);
}

}  // namespace

void AddTorsoExtra(Model& m, const Worn<Extra>& extra, const TorsoShape& shape)
{
    const auto& [style, color, trim] = extra;
    switch (style) {
    case Extra::Medallion:
        m.Cylinder(0.075f, 0.03f, color, 8).Pitch(90).At(shape.Point(0, 0.88f, 0.05f)).Glow(0.3f);
        [[fallthrough]];
    case Extra::Chain:
        shape.Cord(m, {{0, 0.95f}, {20, 0.99f}, {40, 1.1f}, {85, 1.18f}}, 0.024f, kOver, color).Glow(0.3f).MirrorX();
        break;
    case Extra::Tie:
        // The two patches meet at height 0.88 with the same spread of 11 degrees either side, then
        // close to a point at 0.82. Change both together or the edge gets a step.
        shape.Patch(m, 0.88f, 1.15f, {-11, 11}, {-6, 6}, kOver, color);
        shape.Patch(m, 0.82f, 0.88f, {0, 0}, {-11, 11}, kOver, color);
        break;
    case Extra::BowTie:
        m.Cone(0.06f, 0.015f, 0.1f, color, 4)
            .Scale(1, 1, 0.5f)
            .Roll(90)
            .At(shape.Point(0, 1.1f, 0.04f) + kRight * 0.05f)
            .MirrorX();
        break;
    case Extra::Scarf:
        m.Torus(0.17f, 0.065f, color, 8, 5).Pitch(8).At(0, 1.17f, 0.01f);
        shape.Patch(m, 0.84f, 1.16f, {14, 42}, {14, 46}, 0.045f, color);
        break;
    case Extra::Belt:
        shape.Wrap(m, 0.655f, 0.73f, kOver, color);
        m.Block({0.11f, 0.085f, 0.03f}, Palette::kGold).At(shape.Point(0, 0.69f, kOver));
        break;
    case Extra::Badge:
        m.Extrude(StarOutline(0.062f, 0.036f), 0.02f, color).Yaw(-18).At(shape.Point(-33, 1, kOver)).Glow(0.3f);
        break;
    case Extra::Braces:
        shape.Patch(m, 0.7f, 1.19f, {18, 32}, {48, 90}, kOver - 0.006f, color).MirrorX();
        shape.Patch(m, 0.7f, 1.19f, {160, 174}, {90, 132}, kOver - 0.006f, color).MirrorX();
        break;
    case Extra::Apron:
        shape.Patch(m, 0.69f, 1.06f, {-58, 58}, {-30, 30}, kOver, color);
        // The tie runs 0.006 closer to the body than the bib, which it crosses between 0.72 and
        // 0.76, so the bib covers it in front.
        shape.Wrap(m, 0.72f, 0.76f, kOver - 0.006f, color);
        // The skirt goes all the way round, so the part behind z 0.1 is cut off to leave an
        // apron's open back.
        shape.Skirt(m, 0.44f, 0.06f, 0, color).Cut([](Vec3 p) { return p.z < 0.1f; });
        break;
    case Extra::Backpack:
        m.Box({0.36f, 0.4f, 0.22f}, color, 0.07f).At(shape.Point(180, 0.93f, 0.1f));
        m.Box({0.24f, 0.16f, 0.1f}, trim).At(shape.Point(180, 0.86f, 0.22f));
        shape.Patch(m, 0.84f, 1.19f, {48, 66}, {45, 95}, kOver, color.Shaded(0.8f)).MirrorX();
        break;
    case Extra::Satchel:
        shape.Patch(m, 0.69f, 1.17f, {50, 72}, {-75, -45}, kOver, color.Shaded(0.8f));
        m.Box({0.24f, 0.2f, 0.12f}, color).Yaw(45).At(shape.Point(48, 0.66f, 0.07f));
        break;
    case Extra::Cape: AddCape(m, shape, color); break;
    case Extra::ShoulderPads:
        m.Dome({0.16f, 0.12f, 0.15f}, color, 8).Roll(-22).At(shape.ShoulderX() + 0.02f, 1.1f, 0).MirrorX();
        m.Cone(0.045f, 0, 0.13f, trim, 5).Roll(-35).At(shape.ShoulderX() + 0.12f, 1.23f, 0).MirrorX();
        break;
    // Earrings, cigar and lipstick end here too; the head and mouth models look for those
    // themselves.
    default: break;
    }
}

}  // namespace Quillo::Content
