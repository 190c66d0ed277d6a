/*
 * Builds this city's landmarks by adding primitive shapes and shared fittings to the prop passed
 * in, whose theme, accents and text supply the colours and lettering. Each builder works around
 * the origin, with the ground at y = 0 and the front towards negative z, and ends by declaring
 * simple solid boxes. Those boxes are set by hand, so they must be kept in step with the shapes. A
 * table at the end pairs each builder with its name.
 */
#include "content/city/facade.h"
#include "content/city/roofs.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

void WaterTower(Prop& prop)
{
    prop.Add(WaterTank()).Scale(2).At(0, 0.6f, 0);
    // The feet are 0.65 tall and the tank starts at 0.6, so they overlap slightly and leave no
    // gap. One foot is modelled and turned to the other corners.
    prop.Box({0.45f, 0.65f, 0.45f}, prop.theme.trim, 0.05f).On(0.9f, 0, 0.9f).NoBottom().Ring(4);
    prop.Add(Facade::Signboard("BROKELIN", {2.5f, 0.62f}, prop.Accent(), prop.theme.trim)).At(0, 2.85f, -1.25f);
    prop.Solid({2.2f, 3, 2.2f});
}

void Crane(Prop& prop)
{
    constexpr Color kPaint = Color::Hex(0xF2A93B);
    prop.Box({2, 0.4f, 2}, kIron).On(0, 0, 0).NoBottom();
    prop.Beam({0.75f, 0.3f, 0.75f}, {0.45f, 4, 0.45f}, 0.18f, kPaint).Ring(4);
    // The mirrored braces form crosses on the front and back. Their ends follow the leaning legs:
    // at a height of 2.1 a leg has come in from 0.75 to about 0.6. If the legs change, both tiers
    // of braces have to follow.
    prop.Beam({0.72f, 0.5f, -0.72f}, {-0.6f, 2.1f, -0.6f}, 0.09f, kPaint).MirrorX().MirrorZ();
    prop.Beam({0.6f, 2.1f, -0.6f}, {-0.47f, 3.8f, -0.47f}, 0.09f, kPaint).MirrorX().MirrorZ();
    prop.Box({1.9f, 1.1f, 1.3f}, prop.theme.Accent(1)).On(-0.2f, 4, 0);
    prop.Add(Facade::Pane({0.8f, 0.55f})).At(0.2f, 4.6f, -0.66f);
    prop.Beam({0.6f, 4.4f, 0.35f}, {4, 6.4f, 0.05f}, 0.16f, kPaint).MirrorZ();
    prop.Beam({-0.6f, 5, 0}, {-0.4f, 6.3f, 0}, 0.14f, kPaint);
    prop.Beam({-0.4f, 6.3f, 0}, {4, 6.4f, 0}, 0.05f, kRubber);
    prop.Beam({3.9f, 6.4f, 0}, {3.9f, 4.2f, 0}, 0.05f, kRubber);
    // The crate's top is at 3.8 + 0.425 = 4.225, so the rope, which ends at 4.2, goes just into
    // it.
    prop.Box({0.95f, 0.85f, 0.95f}, kWood, 0.05f).Yaw(25).At(3.9f, 3.8f, 0);
    // Covers the tower only. The jib and the hanging crate reach past it, the crate's underside at
    // about 3.4.
    prop.Solid({2, 4, 2});
}

void FerrisWheel(Prop& prop)
{
    constexpr int kCabins = 8;
    constexpr float kRadius = 3;
    // The hub's height has to leave room for the lowest cabin. Its pivot is at 4.3 - 3 = 1.3 and
    // its floor 0.92 lower, at 0.38, just above the base, whose top is at 0.3.
    constexpr Vec3 kHub{0, 4.3f, 0};
    prop.Box({4.4f, 0.3f, 2.2f}, prop.theme.trim).On(0, 0, 0).NoBottom();
    prop.Beam({1.7f, 0.2f, 0.8f}, kHub + kForward * 0.5f, 0.22f, kCard).MirrorX().MirrorZ();
    prop.Torus(kRadius, 0.1f, prop.theme.Accent(1), 16, 4).Pitch(90).At(kHub);
    prop.Torus(kRadius * 0.55f, 0.07f, kGold, 16, 3).Pitch(90).At(kHub);
    prop.Beam(kHub, kHub + kUp * kRadius, 0.08f, kCard).Ring(kCabins, kForward, kHub);
    prop.Extrude(StarOutline(0.7f, 0.35f), 1.3f, kGold).At(kHub).Glow(0.4f);
    for (int i = 0; i < kCabins; ++i) {
        // The pivot is turned round the hub in steps of 45 degrees, but the cabin parts are offset
        // straight down from it. That keeps the cabins upright, where a ring of copies would tip
        // them over with the spokes.
        const Vec3 pivot = kHub + AngleAxis(360.0f / kCabins * float(i), kForward) * kUp * kRadius - kForward * 0.3f;
        prop.Cone(0.52f, 0, 0.3f, prop.Accent(i), 6).At(pivot);
        prop.Block({0.06f, 0.5f, 0.06f}, kCard).At(pivot - kUp * 0.35f);
        prop.Cone(0.32f, 0.46f, 0.4f, prop.Accent(i), 6).At(pivot - kUp * 0.72f);
    }
    prop.Solid({4.4f, 3, 2.2f});
}

void Factory(Prop& prop)
{
    const Color brick = prop.Wall();
    prop.Block({6.4f, 3.2f, 2.8f}, brick).On(0, 0, 0).NoBottom().ShadeFoot(0.2f, 3);
    prop.Block({6.5f, 0.4f, 2.9f}, Lerp(brick, kIron, 0.4f)).On(0, 0, 0).NoBottom();
    prop.Block({6.6f, 0.16f, 3}, prop.theme.trim).On(0, 3.15f, 0);
    // Three roof teeth at -2.13, 0 and 2.13, each 2.1 wide, fill the 6.4 of the building.
    prop.Wedge({2.8f, 0.9f, 2.1f}, prop.theme.roof).Yaw(90).On(-2.13f, 3.3f, 0).Repeat(3, {2.13f, 0, 0});
    prop.Add(Facade::Window(prop.theme, prop.Accent(), true)).At(1.6f, 1.4f, -1.4f).Repeat(2, {1, 0, 0}).MirrorX();
    prop.Block({1.9f, 2.1f, 0.16f}, prop.theme.metal).On(0, 0, -1.42f);
    // The grooves lie 0.005 in front of the shutter, whose face is at -1.42 - 0.08 = -1.5.
    prop.Panel({1.7f, 0.05f}, prop.theme.metal.Shaded(0.7f)).At(0, 0.3f, -1.505f).Repeat(6, {0, 0.3f, 0});
    prop.Add(Facade::Signboard(prop.text, {4, 0.75f}, prop.Accent(), prop.theme.trim)).Pitch(10).At(0, 2.68f, -1.55f);
    prop.Cone(0.55f, 0.38f, 4, brick, 10).On(2.4f, 3.2f, 0.6f);
    prop.Cylinder(0.47f, 0.25f, prop.theme.trim, 10, kNoBevel).At(2.4f, 6.3f, 0.6f).Repeat(2, {0, 0.85f, 0});
    // The dark mouth lies just above the upper band, whose top is at 7.15 + 0.125 = 7.275, so the
    // band does not hide it.
    prop.Disc(0.33f, kRubber, 10).At(2.4f, 7.28f, 0.6f);
    prop.Solid({6.5f, 3.2f, 2.9f});
}

/// Stone towers and cables for a bridge that runs along z. The carriageway stays clear.
void BridgeTowers(Prop& prop)
{
    constexpr float kSide = 3.85f;
    constexpr float kTop = 4.4f;
    const Color stone = Lerp(prop.theme.quay, prop.theme.trim, 0.4f);
    Model tower;
    tower.Box({1.25f, 0.7f, 1.5f}, prop.theme.quay).On(0, 0, 0).NoBottom();
    tower.Block({1, kTop, 1.2f}, stone).Taper(0.85f, 0.85f).On(0, 0, 0).NoBottom().ShadeFoot(0.2f, 3);
    tower.Box({1.15f, 0.25f, 1.35f}, prop.theme.trim, 0.05f).On(0, kTop, 0);
    tower.Cone(0.7f, 0, 0.8f, prop.theme.Accent(0), 4).Yaw(45).On(0, kTop + 0.25f, 0).Faceted();
    // At 1.18 this dark niche is deeper than the tapered tower, which measures about 1.13 at that
    // height, so it shows on both faces.
    tower.Extrude({{-0.2f, 0}, {0.2f, 0}, {0.2f, 1.3f}, {0, 1.7f}, {-0.2f, 1.3f}}, 1.18f, kIron).At(0, 1.8f, 0);
    // A parabola from kTop at the tower down to 0.9 at z = 4.5; halfway it is at 1.775. It is
    // level at the low end, so cables that meet there run on without a kink. The hangers call the
    // same function and so end on the cable.
    const auto cableAt = [](float z) { return Vec3(0, 0.9f + (kTop - 0.9f) * (1 - z / 4.5f) * (1 - z / 4.5f), z); };
    tower
        .Tube({cableAt(0), cableAt(1.1f), cableAt(2.2f), cableAt(3.3f), cableAt(4.45f)}, 0.08f, prop.theme.Accent(1), 4)
        .MirrorZ();
    for (const float z : {1.3f, 2.3f, 3.3f, 4.3f})
        tower.Beam({0, 0, z}, cableAt(z), 0.06f, prop.theme.trim).MirrorZ();
    prop.Add(tower).At(kSide, 0, 0).MirrorX();
    // One solid for each tower, because a single box would block the carriageway. The gap between
    // them is 2 * (3.85 - 0.625) = 6.45.
    prop.Solid({1.25f, kTop, 1.5f}, {kSide, 0});
    prop.Solid({1.25f, kTop, 1.5f}, {-kSide, 0});
}

constexpr PropKind kKinds[] = {{"WaterTower", WaterTower},
                               {"Crane", Crane},
                               {"FerrisWheel", FerrisWheel},
                               {"Factory", Factory},
                               {"BridgeTowers", BridgeTowers}};

}  // namespace

// The span points into an array with static storage, so it stays valid for as long as the program
// runs.
std::span<const PropKind> BrokelinLandmarks() { return kKinds; }

}  // namespace Quillo::Content
