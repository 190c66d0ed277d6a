// What gathers in back yards, on lots and on the docks.

#include "content/city/fencing.h"
#include "content/city/lettering.h"
#include "content/city/prop.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// Each builder here fills the Prop it is given with simple shapes around the origin, and most then
// call Post or Solid to mark the space they block. The kKinds table pairs every builder with a
// name, and YardProps hands that table out, so it is the only way to reach them from outside.
// Detail that lies on a surface is lifted a few thousandths off it, because faces in the same
// plane would flicker. ChainLinkFence works out its own posts and wires from a length and a
// height, and WireFence wraps it as a prop.
void AddBag(Model& model, float x, float z, float radius)
{
    model.Ellipsoid({radius, radius * 0.85f, radius}, kIron, 7).On(x, -0.04f, z);
    model.Cone(0.03f, 0.11f, 0.14f, kIron, 5).On(x, radius * 1.55f, z);
}

void Trash(Prop& prop)
{
    prop.Lathe({{0.25f, 0}, {0.3f, 0.68f}, {0.34f, 0.69f}, {0.32f, 0.76f}, {0, 0.84f}}, kSteel, 8)
        .At(-0.25f, 0, 0.1f)
        .ShadeFoot();
    prop.Block({0.2f, 0.06f, 0.05f}, kIron).At(-0.25f, 0.86f, 0.1f);
    AddBag(prop, 0.35f, 0.12f, 0.31f);
    AddBag(prop, 0.1f, -0.3f, 0.24f);
    prop.Post(0.5f);
}

void Dumpster(Prop& prop)
{
    const Color paint = Lerp(prop.theme.Accent(prop.variant * 2), kIron, 0.2f);
    prop.Box({1.5f, 0.85f, 0.85f}, paint, 0.05f).Taper(1.06f, 1.12f).On(0, 0.12f, 0).ShadeFoot();
    prop.Box({0.76f, 0.09f, 1}, kIron, 0.03f).Pitch(-5).At(-0.4f, 1.03f, 0);
    prop.Box({0.76f, 0.09f, 1}, kIron, 0.03f).Pitch(16).At(0.4f, 1.13f, 0.02f);
    prop.Block({0.14f, 0.14f, 0.7f}, kRubber).On(0.55f, 0, 0).MirrorX();
    prop.Block({0.5f, 0.26f, 0.06f}, kCard).At(0, 0.55f, -0.44f);
    // The body flares to 1.5 * 1.06 = 1.59 by 0.85 * 1.12 = 0.95 at its top, so the solid follows
    // the rim and not the narrower foot.
    prop.Solid({1.6f, 1.1f, 0.95f});
}

void Crates(Prop& prop)
{
    // Built once and added three times, so a change to the crate shows in the whole stack.
    Model crate;
    crate.Box(Vec3(0.7f), kWood, 0.04f).On(0, 0, 0).NoBottom();
    crate.Panel({0.5f, 0.5f}, kWood.Shaded(0.78f)).At(0, 0.35f, -0.354f);
    crate.Panel({0.72f, 0.1f}, kWood).Roll(45).At(0, 0.35f, -0.358f);
    crate.Quad({0.56f, 0.03f}, kDarkWood).At(0, 0.704f, -0.11f).MirrorZ();
    prop.Add(crate).Yaw(-8).At(-0.38f, 0, 0);
    prop.Add(crate).Yaw(6).At(0.38f, 0, 0.05f);
    // Rests on the lower crates, which are 0.7 tall. At 0.85 scale it ends at 0.7 + 0.595 = 1.295,
    // which the solid's height of 1.3 covers.
    prop.Add(crate).Scale(0.85f).Yaw(20).At(-0.1f, 0.7f, 0.05f);
    prop.Solid({1.5f, 1.3f, 0.8f});
}

void Barrels(Prop& prop)
{
    const Vec2 places[] = {{-0.32f, 0.15f}, {0.32f, 0.22f}, {0.05f, -0.33f}};
    for (int i = 0; i < 3; ++i) {
        // The integer division gives accents 1, 1 and 2, so the first two barrels match and the
        // third stands out.
        const Color paint = Lerp(prop.Accent(i / 2 + 1), kIron, 0.2f);
        const Vec3 place{places[i].x, 0, places[i].y};
        prop.Lathe({{0.29f, 0}, {0.29f, 0.8f}, {0, 0.8f}}, paint, 9).At(place).ShadeFoot();
        prop.Lathe({{0.3f, 0.32f}, {0.3f, 0.5f}}, kCard, 9).At(place);
        prop.Disc(0.23f, paint.Shaded(0.8f), 9).At(place + kUp * 0.805f);
    }
    prop.Post(0.62f);
}

void Cones(Prop& prop)
{
    constexpr Color kOrange = Color::Hex(0xFF8438);
    Model cone;
    cone.Block({0.4f, 0.1f, 0.4f}, kOrange).At(0, -0.01f, 0).NoBottom();
    cone.Cone(0.16f, 0.035f, 0.52f, kOrange, 7).On(0, 0.04f, 0).NoBottom();
    // The stripe has to follow the cone's slope from outside: at height 0.25 the cone is about
    // 0.11 in radius and the stripe 0.12, at 0.38 about 0.08 and 0.09.
    cone.Lathe({{0.12f, 0.25f}, {0.09f, 0.38f}}, kCard, 7);
    prop.Add(cone).At(-0.3f, 0, 0.15f);
    prop.Add(cone).Yaw(30).At(0.3f, 0, -0.12f);
}

void Barrier(Prop& prop)
{
    prop.Beam({0.7f, 0, 0.25f}, {0.7f, 0.85f, 0}, 0.08f, kSteel).MirrorZ().MirrorX();
    // Five boards of 0.36 make up the solid's width of 1.8. Even ones are kDanger, so both ends
    // are.
    for (int i = 0; i < 5; ++i)
        prop.Block({0.36f, 0.3f, 0.16f}, i % 2 ? kCard : kDanger).At(float(i - 2) * 0.36f, 0.72f, 0);
    prop.Sphere(0.1f, kLegendary, 6).At(-0.7f, 0.96f, 0).Glow();
    prop.Solid({1.8f, 0.9f, 0.4f});
}

/// Lies along x.
void Container(Prop& prop)
{
    const Color paint = Lerp(prop.Accent(), kSteel, 0.15f);
    prop.Box({3, 1.45f, 1.45f}, paint, 0.05f).On(0, 0, 0).NoBottom().ShadeFoot();
    prop.Panel({0.12f, 1.15f}, paint.Shaded(0.75f)).At(-1.2f, 0.72f, -0.73f).Repeat(9, {0.3f, 0, 0}).MirrorZ();
    prop.Quad({0.12f, 1.15f}, paint.Shaded(0.85f)).At(-1.2f, 1.455f, 0).Repeat(9, {0.3f, 0, 0});
    prop.Panel({0.7f, 0.32f}, kCard).At(0.75f, 0.95f, -0.735f);
    prop.Solid({3, 1.45f, 1.45f});
}

/// Three units of railing along x.
void Fence(Prop& prop)
{
    const Color paint = prop.IsIn(CityStyle::MiamiVisity) ? prop.theme.trim : prop.theme.metal;
    // The outer faces end at 1.43 + 0.065 = 1.495, just inside the three units, so fences set end
    // to end do not run into each other.
    prop.Block({0.13f, 1, 0.13f}, paint).On(1.43f, 0, 0).NoBottom().MirrorX();
    prop.Block({2.8f, 0.06f, 0.06f}, paint).At(0, 0.22f, 0).NoBottom().Repeat(2, {0, 0.55f, 0});
    prop.Cone(0.045f, 0.03f, 0.9f, paint, 3).On(-1.12f, 0.02f, 0).NoBottom().Repeat(9, {0.28f, 0, 0});
    prop.Solid({3, 1, 0.2f});
}

/// Three units of tall wire along x.
void WireFence(Prop& prop)
{
    constexpr float kHeight = 1.5f;
    prop.Add(ChainLinkFence(3, kHeight));
    prop.Solid({3, kHeight, 0.2f});
}

/// A low wall along x with its text sprayed on it.
void Graffiti(Prop& prop)
{
    prop.Block({2.9f, 1.4f, 0.3f}, prop.Wall()).On(0, 0, 0).NoBottom().ShadeFoot();
    prop.Box({3, 0.14f, 0.42f}, prop.theme.trim, 0.04f).On(0, 1.4f, 0);
    prop.Polygon(StarOutline(0.62f, 0.48f, 9), prop.Accent(2)).Scale(2.1f, 1, 1).Pitch(-90).At(0, 0.72f, -0.155f);
    AddLettering(prop, prop.text, {2, 0.66f}, kInk).Roll(5).At(0.04f, 0.67f, -0.16f);
    // The same text again, up and to the left of the ink and 0.005 nearer the viewer, which leaves
    // the ink showing as a drop shadow.
    AddLettering(prop, prop.text, {2, 0.66f}, kGold).Roll(5).At(0, 0.73f, -0.165f).Glow(0.4f);
    prop.Solid({3, 1.5f, 0.4f});
}

void Bollard(Prop& prop)
{
    prop.Lathe({{0.24f, 0}, {0.15f, 0.1f}, {0.15f, 0.36f}, {0.25f, 0.42f}, {0.2f, 0.52f}, {0, 0.55f}}, kIron, 8);
    prop.Lathe({{0.16f, 0.12f}, {0.21f, 0.19f}, {0.16f, 0.26f}}, kSand, 8);
    prop.Post(0.22f);
}

/// Two painted parking bays, for cars that lie along z.
void Bays(Prop& prop)
{
    prop.Quad({0.09f, 3.2f}, kMarking).At(-2.1f, 3 * kCoat, 0).Repeat(3, {2.1f, 0, 0});
    prop.Block({1.1f, 0.1f, 0.16f}, kGold.Shaded(0.92f)).On(1.05f, 0, 1.55f).NoBottom().MirrorX();
}

void Helipad(Prop& prop)
{
    prop.Disc(3, kIron, 24).At(0, 3 * kCoat, 0);
    // Ring and letter can share a level because they do not touch: the ring's inner edge is at
    // 2.45, while the corners of the letter's square reach only 1.7.
    prop.Stroke(CircleOutline(2.55f, 24), 0.2f, kGold, true).At(0, 4 * kCoat, 0);
    AddLettering(prop, "H", {2.4f, 2.4f}, kMarking).Pitch(90).At(0, 4 * kCoat, 0);
    prop.Dome({0.12f, 0.12f, 0.12f}, kDanger, 6).At(2.85f, 0, 0).Glow().Ring(8);
}

constexpr PropKind kKinds[] = {{"Trash", Trash},         {"Dumpster", Dumpster}, {"Crates", Crates},
                               {"Barrels", Barrels},     {"Cones", Cones},       {"Barrier", Barrier},
                               {"Container", Container}, {"Fence", Fence},       {"WireFence", WireFence},
                               {"Graffiti", Graffiti},   {"Bollard", Bollard},   {"Bays", Bays},
                               {"Helipad", Helipad}};

}  // namespace

Model ChainLinkFence(float length, float height)
{
    constexpr float kMesh = 0.375f;
    const float half = length / 2;
    // At least two posts, since the spacing divides by posts - 1. A length of 3 gives round(2.07)
    // + 1 = 3 posts, 1.5 apart.
    const int posts = std::max(2, int(std::round(length / 1.45f)) + 1);
    Model fence;
    fence.Block({0.09f, height + 0.1f, 0.09f}, kIron)
        .On(-half, 0, 0)
        .NoBottom()
        .Repeat(posts, {length / float(posts - 1), 0, 0});
    fence.Block({length, 0.06f, 0.06f}, kIron).At(0, height, 0);
    // Wires at 45 degrees, cut where they meet the frame; the mirror image crosses them.
    for (int i = -int(height / kMesh) - 1; i * kMesh < length; ++i) {
        // Where the wire would meet the ground. It climbs one for one, so its height at x is x -
        // start.
        const float start = float(i) * kMesh - half;
        // With length 3 and height 1.5, i = -2 starts at -2.25, outside the frame. It is cut to
        // run from x = -1.5 at height 0.75 to x = -0.75 at height 1.5.
        const float left = std::max(start, -half);
        const float right = std::min(start + height, half);
        // The first values of i can miss the frame: for 3 by 1.5, i = -4 ends exactly at the left
        // post and has no length.
        if (right <= left)
            continue;
        fence.Panel({(right - left) * std::sqrt(2.0f), 0.028f}, kSteel)
            .Roll(45)
            .At((left + right) / 2, (left + right) / 2 - start, 0)
            .TwoSided()
            .MirrorX();
    }
    return fence;
}

std::span<const PropKind> YardProps() { return kKinds; }

}  // namespace Quillo::Content
