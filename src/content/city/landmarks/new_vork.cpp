/*
 * Builds five landmarks from simple solids: a columned bank, a stepped skyscraper, a copper bird
 * on a pedestal, a building hung with signs and a clock on a post. Each builder gets a Prop whose
 * theme, variant and text are already set, adds shapes to it and ends by declaring the space that
 * blocks walkers. Fronts face -z, so a smaller z lies nearer the viewer. The table at the end ties
 * the builders to the names that a map's line can ask for.
 */
#include "content/city/facade.h"
#include "content/city/lettering.h"
#include "content/city/roofs.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kMarble = Color::Hex(0xEEE9DF);
constexpr Color kCopper = Color::Hex(0x6CC4AC);

/// A temple front: a bank or a museum, as its text says.
void Bank(Prop& prop)
{
    prop.Block({7.2f, 0.18f, 3.4f}, kMarble.Shaded(0.85f)).On(0, 0, 0).NoBottom();
    prop.Block({6.8f, 0.36f, 3}, kMarble.Shaded(0.92f)).On(0, 0, 0.1f).NoBottom();
    prop.Block({6.2f, 3.2f, 2}, kMarble.Shaded(0.82f)).On(0, 0.3f, 0.5f).NoBottom();
    // Repeat() steps from x 0.95 to 1.9 and 2.85 and MirrorX() copies that to the other side: six
    // columns, with a gap of 1.9 in the middle for the door.
    prop.Lathe({{0.36f, 0.36f}, {0.36f, 0.55f}, {0.26f, 0.6f}, {0.22f, 3.1f}, {0.36f, 3.3f}}, kMarble, 8)
        .At(0.95f, 0, -0.95f)
        .Repeat(3, {0.95f, 0, 0})
        .MirrorX();
    prop.Add(Facade::Door(kGold, prop.theme.metal)).Scale(1.2f, 1.05f, 1).At(0, 0.36f, -0.5f);
    prop.Box({6.7f, 0.8f, 2.9f}, kMarble, 0.05f).On(0, 3.3f, 0.15f);
    AddLettering(prop, prop.text, {4, 0.58f}, prop.theme.metal).At(0, 3.68f, -1.31f);
    prop.Gable({6.6f, 1.2f, 2.8f}, kMarble).On(0, 4.1f, 0.15f);
    // The tilt matches the gable, whose rise of 1.2 over half its width, 3.3, is a slope of about
    // 20 degrees. If the gable changes, this angle and that of the ribs below must follow.
    prop.Block({3.7f, 0.14f, 3}, kCopper).Roll(-20).At(1.7f, 4.75f, 0.2f).MirrorX();
    prop.Block({3.7f, 0.06f, 0.07f}, kCopper.Shaded(0.82f))
        .Roll(-20)
        .At(1.72f, 4.84f, -1.2f)
        .Repeat(6, {0, 0, 0.56f})
        .MirrorX();
    prop.Cylinder(0.42f, 0.14f, kGold, 12, kNoBevel).Pitch(90).At(0, 4.55f, -1.3f).Glow(0.3f);
    AddLettering(prop, "$", {0.5f, 0.5f}, kDarkWood).At(0, 4.53f, -1.38f);
    prop.Solid({7, 4, 3.2f});
}

/// Steps back as it rises, to a spire.
void Skyscraper(Prop& prop)
{
    float floor = 0;
    for (const auto& [width, height] : {std::pair(5.2f, 4.6f), {4.0f, 3.6f}, {2.8f, 2.6f}, {1.6f, 1.4f}}) {
        const float depth = width * 0.62f;
        const int bays = int(width / 0.62f);
        const float sill = floor == 0 ? 2.4f : 0.35f;
        // Centres the row: the tier of width 5.2 has int(8.39) = 8 bays, so its panes run from
        // -2.1 to 2.1 in steps of 0.6.
        const float left = -0.3f * float(bays - 1);
        prop.Block({width, height, depth}, prop.Wall()).On(0, floor, 0).NoBottom().ShadeFoot(0.15f, height);
        prop.Box({width + 0.2f, 0.2f, depth + 0.2f}, prop.theme.trim, 0.05f).At(0, floor + height, 0).NoBottom();
        prop.Add(Facade::Pane({0.38f, height - sill - 0.35f}))
            .On(left, floor + sill, -depth / 2 - 0.01f)
            .Repeat(bays, {0.6f, 0, 0});
        // Strips in the wall's colour cross the tall panes, 0.02 in front of them, and divide them
        // into storeys. The lowest tier gets int(2.2 / 0.85) = 2 strips, at 3.1 and 3.8; max()
        // keeps one on a tier too short for the division.
        prop.Panel({width, 0.12f}, prop.Wall())
            .At(0, floor + sill + 0.7f, -depth / 2 - 0.03f)
            .Repeat(std::max(int((height - sill) / 0.85f), 1), {0, 0.7f, 0});
        floor += height;
    }
    prop.Lathe({{0.5f, floor}, {0.35f, floor + 0.7f}, {0.1f, floor + 1}, {0.03f, floor + 2.8f}}, kGold, 8);
    prop.Add(Facade::Door(kGold, prop.theme.metal)).At(0.52f, 0, -1.61f).MirrorX();
    prop.Add(Facade::Pane({1.1f, 1.4f}, true)).At(1.8f, 1.1f, -1.63f).MirrorX();
    prop.Box({2.6f, 0.16f, 0.6f}, kGold, 0.05f).At(0, 2.1f, -1.85f);
    prop.Solid({5.2f, 4.6f, 3.3f});
}

/// The city's mascot in weathered copper: a crowned pigeon with a coin.
void Monument(Prop& prop)
{
    prop.Prism(StarOutline(1.45f, 1.1f, 8), 0.3f, kMarble.Shaded(0.88f)).On(0, 0, 0).NoBottom();
    prop.Box({1.4f, 1.2f, 1.4f}, kMarble, 0.06f).Taper(0.82f, 0.82f).On(0, 0.3f, 0).ShadeFoot();
    prop.Box({1.45f, 0.18f, 1.45f}, kMarble, 0.05f).On(0, 1.5f, 0);
    prop.Block({0.7f, 0.4f, 0.1f}, kGold).Pitch(6).At(0, 0.85f, -0.62f);
    // The bird is a model of its own with its feet at height 0, so that one Yaw() turns all of it
    // and one At() sets it on the slab, whose top is at 1.5 + 0.18 = 1.68.
    Model bird;
    bird.Rod({0.2f, 0, 0}, {0.2f, 0.45f, 0}, 0.07f, kGold).MirrorX();
    bird.Ellipsoid({0.58f, 0.6f, 0.8f}, kCopper).Pitch(25).At(0, 0.9f, 0.05f);
    bird.Ellipsoid({0.16f, 0.36f, 0.7f}, kCopper.Shaded(0.82f), 8).Pitch(22).At(0.52f, 0.9f, 0.25f).MirrorX();
    bird.Block({0.5f, 0.12f, 0.8f}, kCopper.Shaded(0.82f)).At(0, 0.68f, 1);
    bird.Sphere(0.38f, kCopper).At(0, 1.65f, -0.42f);
    bird.Cone(0.13f, 0, 0.36f, kGold, 6).Pitch(-95).At(0, 1.6f, -0.92f);
    bird.Sphere(0.07f, kInk, 6).At(0.27f, 1.74f, -0.64f).MirrorX();
    bird.Cone(0.09f, 0, 0.38f, kGold, 4).Pitch(18).At(0, 2.12f, -0.22f).Ring(5, kUp, {0, 0, -0.42f});
    prop.Add(bird).Yaw(55).At(0, 1.68f, 0);
    prop.Post(1.25f);
}

/// A corner building that is all advertisements.
void Screens(Prop& prop)
{
    prop.Block({4.2f, 7.4f, 2.8f}, prop.theme.metal).On(0, 0, 0).NoBottom();
    prop.Add(FlatRoof({4.2f, 2.8f}, prop.theme.trim, prop.theme.roof)).At(0, 7.4f, 0);
    prop.Add(RoofClutter(prop, {4.2f, 2.8f})).At(0, 7.4f, 0);
    prop.Add(Facade::Door(kGold, prop.Accent())).At(0, 0, -1.4f);
    prop.Add(Facade::Pane({1.2f, 1.4f}, true)).At(1.3f, 1.1f, -1.42f).MirrorX();
    prop.Add(Facade::Signboard(prop.text, {4.4f, 1}, kInk, kGold)).At(0, 2.6f, -1.6f);
    prop.Add(Facade::Bulbs({4.3f, 0.92f})).At(0, 2.6f, -1.71f);
    prop.Add(Facade::Signboard("SALE", {2.4f, 1.7f}, prop.Accent(), prop.theme.trim)).At(-0.8f, 4.15f, -1.5f);
    prop.Add(Facade::Signboard("$", {1.4f, 1.7f}, kCash, prop.theme.trim)).At(1.25f, 4.15f, -1.5f);
    prop.Add(Facade::Signboard("NEW VORK", {4, 1.9f}, kEpic, prop.theme.trim)).At(0, 6.15f, -1.5f);
    prop.Solid({4.2f, 7.4f, 2.8f});
}

void StreetClock(Prop& prop)
{
    prop.Lathe({{0.35f, 0}, {0.28f, 0.5f}, {0.11f, 0.7f}, {0.09f, 2.1f}}, prop.theme.metal, 8);
    prop.Cylinder(0.52f, 0.3f, kGold, 12).Pitch(90).At(0, 2.5f, 0);
    prop.Disc(0.4f, kCard, 12).Pitch(-90).At(0, 2.5f, -0.155f).Glow(0.5f);
    // One line through the centre draws both hands. The case's front, the face and the hands lie
    // at -0.15, -0.155 and -0.16, which keeps each layer in front of the last.
    prop.Stroke({{0, 0.32f}, {0, 0}, {0.2f, -0.1f}}, 0.06f, kInk).Pitch(-90).At(0, 2.5f, -0.16f);
    prop.Post(0.3f);
}

// KindOf() compares these names exactly and takes the first match over all the chapters, so a name
// must not occur in an earlier chapter.
constexpr PropKind kKinds[] = {{"Bank", Bank},
                               {"Skyscraper", Skyscraper},
                               {"Monument", Monument},
                               {"Screens", Screens},
                               {"StreetClock", StreetClock}};

}  // namespace

std::span<const PropKind> NewVorkLandmarks() { return kKinds; }

}  // namespace Quillo::Content
