/*
 * Builds this city's landmarks on y = 0 with the front towards negative z, drawing colours from
 * the prop's theme and accents. Parts that repeat by floor, band or step are placed from a few
 * constants, so that they stay joined when a count changes. Pieces that must turn or tilt together
 * are gathered in a model of their own before they are added. Each builder closes with a solid or
 * post for the main body, and the table at the end gives the builders their names.
 */
#include "content/city/facade.h"
#include "content/city/roofs.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kFlamingo = Color::Hex(0xFF7FAE);

void GrandHotel(Prop& prop)
{
    constexpr int kFloors = 4;
    constexpr float kFloor = 1.5f;
    constexpr float kLobby = 2.4f;
    // The lobby plus the three floors above it: 2.4 + 3 * 1.5 = 6.9. Most heights below derive
    // from this.
    constexpr float kHeight = kLobby + (kFloors - 1) * kFloor;
    const Color trim = prop.theme.trim;
    prop.RoundedBox({7.6f, kHeight, 2.8f}, 0.9f, prop.Wall(), kNoBevel).On(0, 0, 0).NoBottom().ShadeFoot(0.15f, 4);
    // Four slabs at 2.4, 3.9, 5.4 and 6.9; the last is the edge of the roof. Sides and corner
    // radius both grow by 0.2 from the wall, so the ledge is equally deep round the corners.
    prop.Prism(RoundedOutline({8, 3.2f}, 1.1f), 0.16f, trim).At(0, kLobby, 0).Repeat(kFloors, {0, kFloor, 0});
    prop.RoundedRect({7.4f, 2.6f}, 0.8f, prop.theme.roof).At(0, kHeight + 0.085f, 0);
    // The glass bands stand only 0.03 off the wall, again with a matching radius. There is one
    // band fewer than there are slabs, since none belongs above the roof.
    prop.Prism(RoundedOutline({7.66f, 2.86f}, 0.93f), 0.62f, kGlass)
        .At(0, kLobby + 0.62f, 0)
        .Gradient(kDeepWater, kGlass)
        .Without(kUp)
        .NoBottom()
        .Repeat(kFloors - 1, {0, kFloor, 0})
        .Glow(0.3f);
    // The fins stand at 1.5, 2.2 and 2.9 on both sides. The straight front ends at 3.8 - 0.9 =
    // 2.9, so one further out would hang clear of the rounded corner.
    prop.Block({0.12f, kHeight - kLobby, 0.1f}, trim).On(1.5f, kLobby, -1.44f).Repeat(3, {0.7f, 0, 0}).MirrorX();
    // Starts at 2.3, above the doors of 1.9, and ends at 8, which is 1.1 over the roof.
    prop.Box({1.7f, kHeight - 1.2f, 0.7f}, prop.Accent(), 0.08f).On(0, 2.3f, -1.4f);
    prop.Block({0.14f, kHeight - 1.7f, 0.2f}, trim).On(-0.45f, 3.4f, -1.78f).Repeat(3, {0.45f, 0, 0});
    prop.Add(Facade::Signboard(prop.text, {3.6f, 0.9f}, prop.Accent(1), trim)).Pitch(12).At(0, 2.75f, -1.95f);
    prop.Add(Facade::Door(trim, prop.Accent())).At(0.52f, 0, -1.4f).MirrorX();
    prop.Add(Facade::Pane({1.3f, 1.3f}, true)).At(2.1f, 1.05f, -1.42f).MirrorX();
    prop.Add(Parasol(prop.Accent(2))).Scale(0.6f).At(2.4f, kHeight, 0).MirrorX();
    // The pool lies 0.005 above the roof surface at 0.085; at the same height the two would
    // flicker.
    prop.RoundedRect({2.4f, 1.3f}, 0.4f, kWater).At(0, kHeight + 0.09f, 0.3f).Glow(0.3f);
    prop.Solid({7.6f, kHeight, 2.8f});
}

void Lighthouse(Prop& prop)
{
    constexpr int kBands = 5;
    prop.Cylinder(1.4f, 0.4f, prop.theme.quay, 12).On(0, 0, 0).NoBottom();
    for (int band = 0; band < kBands; ++band) {
        // Each band is one unit tall and narrows by 0.09, so it ends at the height and radius
        // where the next begins. The fifth ends at 5.4 with a radius of 0.65, where the gallery
        // sits.
        const float foot = 0.4f + float(band);
        const float radius = 1.1f - 0.09f * float(band);
        prop.Lathe({{radius, foot}, {radius - 0.09f, foot + 1}}, band % 2 ? kDanger : kCard, 12);
    }
    prop.Cylinder(1, 0.16f, kIron, 12, kNoBevel).On(0, 5.4f, 0);
    prop.Cylinder(0.52f, 0.9f, kLamplight, 8, kNoBevel).On(0, 5.55f, 0).Glow();
    prop.Cone(0.75f, 0, 0.65f, kDanger, 12).On(0, 6.45f, 0);
    // Doubling the depth brings the frame's front to -0.92 - 0.24 = -1.16, clear of the round
    // wall's 1.1 at the foot. At normal depth it would stop at -1.04, inside the wall.
    prop.Add(Facade::Door(kCard, prop.Accent())).Scale(0.7f, 0.7f, 2).At(0, 0.4f, -0.92f);
    prop.Post(1.35f);
}

void LifeguardHut(Prop& prop)
{
    prop.Beam({0.75f, 0, 0.75f}, {0.6f, 1, 0.6f}, 0.13f, kCard).Ring(4);
    prop.Box({2, 0.12f, 2}, kCard, 0.04f).On(0, 1, 0);
    prop.Block({1.4f, 1.2f, 1.2f}, prop.Accent()).On(0, 1.1f, 0.25f);
    prop.Add(Facade::Pane({1.05f, 0.5f})).At(0, 1.75f, -0.36f);
    // Four sides turned by 45 degrees give a square roof about 1.84 wide, which overhangs the hut
    // all round.
    prop.Cone(1.3f, 0, 0.55f, prop.Accent(1), 4).Yaw(45).On(0, 2.3f, 0.25f).Faceted();
    // Four steps go down and outwards, from 0.8 to 0.11 above the ground.
    prop.Block({0.6f, 0.07f, 0.2f}, kWood).At(-0.4f, 0.8f, -1.08f).Repeat(4, {0, -0.23f, -0.13f});
    prop.Torus(0.22f, 0.08f, kDanger, 8, 4).Pitch(90).At(0.55f, 0.9f, -1.05f);
    prop.Solid({1.8f, 2.4f, 1.8f});
}

/// Larger than life, on one leg.
void Flamingo(Prop& prop)
{
    prop.Cylinder(0.55f, 0.25f, prop.theme.trim, 10).On(0, 0, 0).NoBottom();
    // The bird is modelled in profile, facing negative x, with its foot at the origin. As a model
    // of its own it can be turned round whole, which odd variants do.
    Model bird;
    bird.Beam({0, 0, 0}, {0, 1.1f, 0}, 0.06f, kLegendary);
    bird.Tube({{0, 1.1f, 0}, {0.35f, 0.75f, 0}, {0, 0.6f, 0}}, 0.035f, kLegendary, 4);
    bird.Ellipsoid({0.55f, 0.32f, 0.3f}, kFlamingo, 8).Roll(-10).At(0.05f, 1.3f, 0);
    bird.Tube({{-0.35f, 1.35f, 0}, {-0.58f, 1.6f, 0}, {-0.36f, 1.95f, 0}, {-0.36f, 2.2f, 0}, {-0.52f, 2.3f, 0}}, 0.085f,
              kFlamingo, 5);
    bird.Sphere(0.16f, kFlamingo, 6).At(-0.55f, 2.28f, 0);
    bird.Cone(0.09f, 0, 0.32f, kInk, 5).Roll(130).At(-0.76f, 2.14f, 0);
    // The plinth is 0.25 tall, so the leg goes 0.05 into it.
    prop.Add(bird).Yaw(prop.variant % 2 ? 180 : 0).At(0, 0.2f, 0);
    prop.Post(0.5f);
}

/// A beach bar under a straw roof.
void TikiBar(Prop& prop)
{
    constexpr Color kStraw = Color::Hex(0xE8BE62);
    prop.Cylinder(0.9f, 0.85f, kWood, 10, kNoBevel).On(0, 0, 0).NoBottom().ShadeFoot();
    prop.Cylinder(1.05f, 0.08f, prop.Accent(), 10, kNoBevel).On(0, 0.85f, 0);
    prop.Beam({0.55f, 0.9f, 0.55f}, {0.55f, 2.1f, 0.55f}, 0.1f, kDarkWood).Ring(4);
    prop.Cone(1.3f, 0.55f, 0.5f, kStraw.Shaded(0.92f), 9).On(0, 2.05f, 0).Faceted();
    // The upper tier starts inside the lower one and is slightly wider there, 0.8 against about
    // 0.75, so it forms a second eave. Half of a 40 degree side, the turn of 20 sets its corners
    // over the middles of the faces below.
    prop.Cone(0.8f, 0, 0.6f, kStraw, 9).Yaw(20).On(0, 2.42f, 0).Faceted();
    for (int i = 0; i < 3; ++i)
        prop.Cone(0.05f, 0.1f, 0.2f, prop.Accent(i + 1), 5).On(float(i - 1) * 0.35f, 0.93f, -0.8f);
    prop.Post(1);
}

/// A rising sun in neon behind the city's name.
void SunsetSign(Prop& prop)
{
    Model sign;
    // The sun's front is at 0.06 and the stripes lie just before it at 0.05. The signboard in
    // front hides the lower part of the disc, so the sun seems to rise from behind it.
    sign.Extrude(CircleOutline(1.1f, 16), 0.12f, kGold).At(0, 0.6f, 0.12f).Gradient(kFlamingo, kGold).Glow(0.8f);
    sign.Panel({2, 0.07f}, kCard).At(0, 0.6f, 0.05f).Repeat(2, {0, 0.24f, 0});
    sign.Add(Facade::Signboard(prop.text, {2.9f, 0.85f}, prop.Accent(), prop.theme.trim));
    prop.Add(sign).Pitch(14).At(0, 1, 0);
    prop.Box({2.4f, 0.6f, 0.6f}, prop.theme.trim).On(0, 0, 0).NoBottom();
    // Big enough to read from the far end of the street that it closes.
    constexpr float kGiant = 1.5f;
    // Comes after the last shape so that the base and the sign grow together. The solid is
    // multiplied separately, to 3.6 by 3 by 0.9.
    prop.Whole().Scale(kGiant);
    prop.Solid(Vec3(2.4f, 2, 0.6f) * kGiant);
}

constexpr PropKind kKinds[] = {{"GrandHotel", GrandHotel}, {"Lighthouse", Lighthouse}, {"LifeguardHut", LifeguardHut},
                               {"Flamingo", Flamingo},     {"TikiBar", TikiBar},       {"SunsetSign", SunsetSign}};

}  // namespace

std::span<const PropKind> MiamiVisityLandmarks() { return kKinds; }

}  // namespace Quillo::Content
