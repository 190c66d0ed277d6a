/*
 * Builds the fittings of a pavement, from lamps and signs to a bus stop and an underground
 * entrance. Each function adds shapes to a Prop, with signs and openings facing -z, and most
 * finish with a Post or a Solid that keeps people out. Colours come from the theme, the prop's
 * accents and its variant, while some builders also change shape or paint with the city style. The
 * table at the end maps names to builders for StreetFurniture to return.
 */
#include "content/city/facade.h"
#include "content/city/ground.h"
#include "content/city/lettering.h"
#include "content/city/prop.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// A pole with a thick foot, together with its obstacle, so callers add none. The height must
// exceed 0.5, where the foot ends, or the profile would fold back on itself.
void AddPole(Prop& prop, float height, Color color)
{
    prop.Lathe({{0.19f, 0}, {0.16f, 0.35f}, {0.07f, 0.5f}, {0.055f, height}}, color, 6);
    prop.Post(0.14f);
}

// One pole for all the cities, with a head chosen by the theme's style. A style without a case
// here would get a bare pole.
void Lamp(Prop& prop)
{
    const Color metal = prop.theme.metal;
    AddPole(prop, 2.6f, metal);
    switch (prop.theme.style) {
    case CityStyle::Brokelin:
        // The lantern's glass runs from 2.55 to 2.97 and so pokes slightly into the lid, which
        // starts at 2.95.
        prop.Cone(0.14f, 0.25f, 0.42f, kLamplight, 6).On(0, 2.55f, 0).Glow();
        prop.Lathe({{0, 2.95f}, {0.3f, 2.95f}, {0.07f, 3.13f}, {0, 3.3f}}, metal, 6);
        break;
    case CityStyle::NewVork:
        prop.Block({0.9f, 0.07f, 0.07f}, metal).At(0, 2.55f, 0);
        // MirrorX applies to this globe alone, which gives a pair on the crossbar. The banner
        // below it stays single, on the +x side.
        prop.Sphere(0.2f, kLamplight, 8).At(0.42f, 2.76f, 0).Glow(0.85f).MirrorX();
        prop.Block({0.34f, 0.7f, 0.03f}, prop.Accent()).At(0.25f, 2, 0);
        break;
    case CityStyle::LasVagos:
        prop.Extrude(StarOutline(0.42f, 0.2f), 0.12f, kGold).Pitch(15).At(0, 2.9f, 0).Glow(0.85f);
        prop.Cylinder(0.13f, 0.1f, prop.Accent(), 6, kNoBevel).At(0, 2, 0).Repeat(2, {0, 0.25f, 0}).Glow();
        break;
    case CityStyle::MiamiVisity:
        prop.Sphere(0.27f, kLamplight, 8).At(0, 2.8f, 0).Glow(0.85f);
        prop.Cylinder(0.34f, 0.05f, prop.Accent(1), 8, kNoBevel).At(0, 2.66f, 0);
        break;
    }
}

// Three lamps in a box, of which exactly one is lit.
void TrafficLight(Prop& prop)
{
    AddPole(prop, 2, kIron);
    prop.Box({0.42f, 1.02f, 0.3f}, kGold, 0.06f).At(0, 2.4f, 0);
    prop.Panel({0.3f, 0.88f}, kRubber).At(0, 2.4f, -0.155f);
    // Listed from the bottom up, since the loop raises each lamp by 0.28 from 2.12.
    const Color lights[] = {kCash, kLegendary, kDanger};
    for (int i = 0; i < 3; ++i) {
        // Even variants give 0 and light the lowest lamp, odd ones give 2 and light the highest.
        // The middle lamp stays dark.
        const bool isOn = i == prop.variant % 2 * 2;
        // A disc lies flat until it is pitched by -90 to face -z. Unlit lamps are darkened to 0.55
        // and get no glow.
        prop.Disc(0.12f, lights[i].Shaded(isOn ? 1 : 0.55f), 8)
            .Pitch(-90)
            .At(0, 2.12f + 0.28f * float(i), -0.16f)
            .Glow(isOn);
    }
}

// Built in layers towards -z: the pole behind, then the white plate, the red face and the letters,
// each a little further forward so that none hides the next.
void StopSign(Prop& prop)
{
    prop.Beam({0, 0, 0.04f}, {0, 2, 0.04f}, 0.07f, kSteel);
    // A circle of 8 points has corners 45 degrees apart, so turning it by half of that puts a flat
    // edge at the top.
    prop.Extrude(CircleOutline(0.44f, 8), 0.05f, kCard).Roll(22.5f).At(0, 2, -0.02f);
    // The disc is still lying flat here, so the same turn is a Yaw and has to come before the
    // Pitch.
    prop.Disc(0.39f, kDanger, 8).Yaw(22.5f).Pitch(-90).At(0, 2, -0.05f).Glow(0.25f);
    AddLettering(prop, "STOP", {0.62f, 0.3f}, kCard).At(0, 2, -0.055f).Glow(0.6f);
    prop.Post(0.08f);
}

void Hydrant(Prop& prop)
{
    const Color paint = prop.IsIn(CityStyle::Brokelin) || prop.IsIn(CityStyle::NewVork) ? kDanger : kGold;
    prop.Lathe({{0.24f, 0}, {0.17f, 0.1f}, {0.17f, 0.5f}, {0.23f, 0.53f}, {0.14f, 0.7f}, {0, 0.76f}}, paint, 8)
        .ShadeFoot();
    prop.Rod({-0.28f, 0.38f, 0}, {0.28f, 0.38f, 0}, 0.08f, kCard);
    prop.Block({0.09f, 0.1f, 0.09f}, kCard).At(0, 0.78f, 0);
    prop.Post(0.2f);
}

// A seat of three slats and a back of two, on metal sides. In Miami Visity the slats take the trim
// colour instead of wood.
void Bench(Prop& prop)
{
    const Color slats = prop.IsIn(CityStyle::MiamiVisity) ? prop.theme.trim : kWood;
    prop.Block({1.5f, 0.06f, 0.14f}, slats).At(0, 0.42f, -0.18f).NoBottom().Repeat(3, {0, 0, 0.17f});
    // The second slat is 0.19 higher and 0.04 further back, which follows the tilt of 12 degrees.
    prop.Block({1.5f, 0.14f, 0.06f}, slats).Pitch(12).At(0, 0.62f, 0.27f).Repeat(2, {0, 0.19f, 0.04f});
    prop.Block({0.09f, 0.4f, 0.5f}, prop.theme.metal).On(0.6f, 0, 0).NoBottom().MirrorX();
    prop.Beam({0.6f, 0.3f, 0.28f}, {0.6f, 0.9f, 0.38f}, 0.08f, prop.theme.metal).MirrorX();
    prop.Solid({1.5f, 0.9f, 0.6f});
}

void Bin(Prop& prop)
{
    prop.Lathe({{0.22f, 0}, {0.28f, 0.62f}, {0.32f, 0.64f}, {0.32f, 0.73f}, {0.22f, 0.74f}}, prop.theme.metal, 8)
        .ShadeFoot();
    // Closes the open top. Its radius of 0.23 is slightly more than the opening's 0.22, so no gap
    // shows at the rim.
    prop.Disc(0.23f, kRubber, 8).At(0, 0.73f, 0);
    prop.Sphere(0.11f, kCard, 6).At(0.04f, 0.76f, 0).Faceted();
    prop.Post(0.28f);
}

void Mailbox(Prop& prop)
{
    constexpr Color kPaint = Color::Hex(0x3B6FC4);
    prop.Block({0.54f, 0.6f, 0.5f}, kPaint).On(0, 0.18f, 0);
    // Lying on its side, the cylinder makes the rounded lid. Its centre is at the body's top, 0.18
    // + 0.6 = 0.78, and its length and diameter equal the body's width and depth.
    prop.Cylinder(0.25f, 0.54f, kPaint, 10, kNoBevel).Roll(90).At(0, 0.78f, 0);
    prop.Block({0.07f, 0.2f, 0.46f}, kIron).On(0.22f, 0, 0).NoBottom().MirrorX();
    prop.Block({0.38f, 0.08f, 0.06f}, kRubber).At(0, 0.85f, -0.23f);
    prop.Panel({0.3f, 0.2f}, kCard).At(0, 0.5f, -0.255f);
    prop.Post(0.3f);
}

void NewsBoxes(Prop& prop)
{
    for (int i = 0; i < 2; ++i) {
        const float x = float(i) * 0.52f - 0.26f;
        prop.Box({0.46f, 0.62f, 0.4f}, prop.Accent(i + 1), 0.04f).On(x, 0.2f, 0).NoBottom();
        prop.Block({0.3f, 0.2f, 0.26f}, kIron).On(x, 0, 0).NoBottom();
        prop.Panel({0.32f, 0.3f}, kCard).At(x, 0.58f, -0.205f);
        // Three dark lines across the paper as print, 0.005 in front of it.
        prop.Panel({0.24f, 0.04f}, kIron).At(x, 0.51f, -0.21f).Repeat(3, {0, 0.07f, 0});
    }
    prop.Solid({1, 0.8f, 0.4f});
}

// Has neither a Post nor a Solid, so it does not stop anyone.
void Meter(Prop& prop)
{
    prop.Beam({0, 0, 0}, {0, 0.9f, 0}, 0.07f, kIron);
    prop.Cylinder(0.16f, 0.14f, kSteel, 8, kNoBevel).Pitch(90).At(0, 1, 0);
    prop.Disc(0.1f, kCard, 8).Pitch(-90).At(0, 1.02f, -0.075f);
}

// A shelter with its open side towards -z. Glass pane and poster fill the back between two posts,
// with a bench in front and a sloping roof above.
void BusStop(Prop& prop)
{
    prop.Block({0.08f, 2, 0.08f}, prop.theme.metal).On(1, 0, 0.35f).NoBottom().MirrorX();
    // Drawn from both sides, because the pane can be seen from inside the shelter and from behind.
    prop.Add(Facade::Pane({1.15f, 1.3f})).At(-0.38f, 1.15f, 0.35f).TwoSided();
    prop.Block({0.72f, 1.3f, 0.07f}, prop.Accent(1)).At(0.58f, 1.15f, 0.35f).Glow(0.3f);
    prop.Polygon(StarOutline(0.26f, 0.12f), kCard).Pitch(-90).At(0.58f, 1.05f, 0.31f);
    prop.Box({2.3f, 0.12f, 0.8f}, prop.Accent(), 0.05f).Pitch(8).At(0, 2.05f, 0.1f);
    // The pitch is 90 to lay the letters flat plus the roof's own 8, so they follow its slope.
    // Change both together.
    AddLettering(prop, "BUS", {1.2f, 0.42f}, kCard).Pitch(98).At(0, 2.12f, 0.1f);
    prop.Block({1.6f, 0.08f, 0.36f}, kWood).At(0, 0.45f, 0.1f);
    prop.Block({0.08f, 0.42f, 0.3f}, prop.theme.metal).On(0.6f, 0, 0.1f).NoBottom().MirrorX();
    // Moved to z 0.15, so it covers the bench and the back wall from -0.1 to 0.4 but not the front
    // of the roof.
    prop.Solid({2.1f, 2, 0.5f}, {0, 0.15f});
}

/// Steps that lead underground, between railings.
void Subway(Prop& prop)
{
    prop.Quad({1.5f, 2}, prop.theme.trim).At(0, 3 * kCoat, 0);
    // The stairs are flat strips on the ground. They darken from kSteel to kInk as z grows, which
    // suggests depth without a hole in the tile.
    for (int step = 0; step < 6; ++step)
        prop.Quad({1.2f, 0.29f}, Lerp(kSteel, kInk, float(step) / 5)).At(0, 4 * kCoat, -0.8f + 0.3f * float(step));
    prop.Block({0.07f, 0.07f, 1.9f}, prop.theme.metal).At(0.68f, 0.75f, 0).MirrorX();
    // Repeat makes five bars along one side, and MirrorX then copies the row to the other.
    prop.Block({0.05f, 0.75f, 0.05f}, prop.theme.metal)
        .On(0.68f, 0, -0.55f)
        .NoBottom()
        .Repeat(5, {0, 0, 0.37f})
        .MirrorX();
    prop.Block({0.11f, 1.3f, 0.11f}, prop.theme.metal).On(0.68f, 0, -0.92f).NoBottom().MirrorX();
    prop.Sphere(0.16f, kCash, 6).At(0.68f, 1.42f, -0.92f).Glow(0.7f).MirrorX();
    prop.Add(Facade::Signboard("METRO", {1.6f, 0.55f}, kInk, prop.theme.metal)).Pitch(12).At(0, 0.85f, 0.95f);
    prop.Solid({1.5f, 1.2f, 2});
}

void Billboard(Prop& prop)
{
    prop.Block({0.14f, 1.5f, 0.14f}, kIron).On(0.9f, 0, 0.1f).NoBottom().MirrorX();
    // Frame and bulbs are joined to the board before it is placed, so the tilt of 12 degrees
    // applies to all of them.
    Model board = Facade::Signboard(prop.text, {2.8f, 1.2f}, prop.Accent(), prop.theme.trim);
    if (prop.IsIn(CityStyle::LasVagos))
        board.Add(Facade::Bulbs({2.7f, 1.1f})).At(0, 0, -0.1f);
    prop.Add(board).Pitch(12).At(0, 1.9f, 0.05f);
    prop.Solid({2, 2, 0.3f}, {0, 0.1f});
}

/// A street's name on two blades crossed at the top of a pole, 1.3 across: `prop StreetSign 0 "KNOT ST"`.
void StreetSign(Prop& prop)
{
    constexpr Color kBlade = Color::Hex(0x2F8F5B);
    prop.Beam({0, 0, 0}, {0, 2.75f, 0}, 0.07f, prop.theme.metal);
    prop.Sphere(0.06f, prop.theme.metal, 6).At(0, 2.8f, 0);
    // An empty text falls back to a default name. The view points into the prop's own text and is
    // used only within this function.
    const std::string_view name = prop.text.empty() ? "MAIN ST" : std::string_view(prop.text);
    // Built once and added twice. The letters are on the -z side alone, at -0.03, just outside
    // half the blade's thickness.
    Model blade;
    blade.Box({1.3f, 0.3f, 0.05f}, kBlade, 0.02f);
    AddLettering(blade, name, {1.1f, 0.17f}, kCard).At(0, 0, -0.03f).Glow(0.3f);
    prop.Add(blade).At(0, 2.5f, 0);
    // Lowered by 0.32, a little more than the blade's height of 0.3, so the crossed blades do not
    // cut through each other.
    prop.Add(blade).Yaw(90).At(0, 2.18f, 0);
    prop.Post(0.1f);
}

/// Steel hoops with a bicycle chained to one.
void BikeRack(Prop& prop)
{
    prop.Tube({{-0.25f, 0, 0}, {-0.25f, 0.6f, 0}, {0.25f, 0.6f, 0}, {0.25f, 0, 0}}, 0.035f, kSteel)
        .At(-0.5f, 0, 0)
        .Repeat(3, {0.5f, 0, 0});
    // The bicycle is modelled upright along x with its wheels at height 0.3, then turned and
    // shifted as a whole to lean past the hoops.
    Model bike;
    for (const float x : {-0.42f, 0.42f})
        bike.Torus(0.28f, 0.035f, kRubber, 10, 4).Roll(90).Yaw(90).At(x, 0.3f, 0);
    // Starts from the second accent and changes with the variant, so racks along a street hold
    // different bicycles.
    const Color frame = prop.Accent(prop.variant + 1);
    bike.Beam({-0.42f, 0.3f, 0}, {-0.05f, 0.62f, 0}, 0.05f, frame);
    bike.Beam({-0.05f, 0.62f, 0}, {0.35f, 0.62f, 0}, 0.05f, frame);
    bike.Beam({0.42f, 0.3f, 0}, {0.32f, 0.78f, 0}, 0.05f, frame);
    bike.Beam({-0.05f, 0.62f, 0}, {0, 0.3f, 0}, 0.05f, frame);
    bike.Beam({-0.42f, 0.3f, 0}, {0, 0.3f, 0}, 0.04f, frame);
    bike.Block({0.22f, 0.06f, 0.1f}, kRubber).At(-0.1f, 0.72f, 0);
    bike.Beam({0.26f, 0.8f, -0.2f}, {0.26f, 0.8f, 0.2f}, 0.04f, kIron);
    prop.Add(bike).Yaw(6).At(0.1f, 0, -0.12f);
    prop.Solid({1.6f, 0.8f, 0.5f});
}

/// Stripes across a road between two tiles' crossings, for a road that runs along x: `prop Zebra yaw 90` for one
/// along z.
void Zebra(Prop& prop) { prop.Add(ZebraCrossing()).Yaw(90); }

/// Brass posts and a velvet rope.
void Rope(Prop& prop)
{
    prop.Lathe({{0.17f, 0}, {0.04f, 0.1f}, {0.04f, 0.75f}, {0.1f, 0.83f}, {0, 0.93f}}, kGold, 6)
        .At(0.7f, 0, 0)
        .MirrorX();
    // The rope ends at the posts' centres, x -0.7 and 0.7, and sags from 0.72 to 0.5 between them.
    prop.Tube({{-0.7f, 0.72f, 0}, {-0.3f, 0.5f, 0}, {0.3f, 0.5f, 0}, {0.7f, 0.72f, 0}}, 0.05f, kDanger, 4);
    prop.Solid({1.5f, 0.9f, 0.2f});
}

// A builder is reachable only through its name here. The order of the entries need not follow that
// of the functions.
constexpr PropKind kKinds[] = {{"Lamp", Lamp},         {"TrafficLight", TrafficLight},
                               {"StopSign", StopSign}, {"Hydrant", Hydrant},
                               {"Bench", Bench},       {"Bin", Bin},
                               {"Mailbox", Mailbox},   {"NewsBoxes", NewsBoxes},
                               {"Meter", Meter},       {"BusStop", BusStop},
                               {"Subway", Subway},     {"Billboard", Billboard},
                               {"Rope", Rope},         {"StreetSign", StreetSign},
                               {"BikeRack", BikeRack}, {"Zebra", Zebra}};

}  // namespace

// A view of the constant table above, valid for as long as the program runs.
std::span<const PropKind> StreetFurniture() { return kKinds; }

}  // namespace Quillo::Content
