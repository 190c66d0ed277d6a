/*
 * Builds flat roofs and the things that stand on them. FlatRoof makes the deck and its raised
 * edge; RoofClutter sets an emblem for the city, a cooling unit or skylight, and a vent on a deck
 * of the same size. The building's variant drives these choices, so the same building gets the
 * same roof each time. Pieces are modelled standing on the origin and then lifted to kDeck, the
 * height both functions must share. WaterTank, Parasol and Die serve as emblems but can be used on
 * their own.
 */
#include "content/city/roofs.h"

#include "content/city/facade.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kDeck = 0.06f;

Model AirConditioner()
{
    Model unit;
    unit.Box({0.8f, 0.42f, 0.6f}, Color::Hex(0xDDE3EC), 0.05f).On(0, 0, 0).NoBottom();
    unit.Disc(0.23f, kIron, 8).At(-0.08f, 0.425f, 0);
    // The ring turns about the fan's axis at x = -0.08; about the origin the blades would leave
    // the disc.
    unit.Quad({0.4f, 0.07f}, kSteel).At(-0.08f, 0.43f, 0).Yaw(30).Ring(4, kUp, {-0.08f, 0, 0});
    unit.Panel({0.56f, 0.04f}, kIron).At(0, 0.12f, -0.305f).Repeat(3, {0, 0.08f, 0});
    return unit;
}

Model Skylight(Color frame)
{
    Model light;
    light.Block({0.95f, 0.14f, 0.75f}, frame).On(0, 0, 0).NoBottom();
    light.Add(Facade::Pane({0.37f, 0.6f})).Pitch(90).At(0.21f, 0.145f, 0).MirrorX();
    return light;
}

Model Vent()
{
    Model vent;
    vent.Cylinder(0.09f, 0.4f, kSteel, 6, kNoBevel).On(0, 0, 0).NoBottom();
    vent.Cone(0.2f, 0, 0.16f, kSteel, 6).On(0, 0.38f, 0);
    return vent;
}

Model Antenna()
{
    Model antenna;
    antenna.Beam({0, 0, 0}, {0, 1.1f, 0}, 0.04f, kIron);
    antenna.Beam({-0.3f, 0.75f, 0}, {0.3f, 0.75f, 0}, 0.03f, kIron).Repeat(3, {0.05f, 0.14f, 0});
    antenna.Beam({0, 0.95f, -0.25f}, {0, 0.95f, 0.25f}, 0.03f, kIron);
    antenna.Block({0.16f, 0.06f, 0.16f}, kIron).At(0, 0.03f, 0);
    return antenna;
}

/// A hatch with its lid propped open, for the way up from the stairs.
Model Hatch(Color frame)
{
    Model hatch;
    hatch.Block({0.7f, 0.22f, 0.7f}, frame).On(0, 0, 0).NoBottom();
    hatch.Quad({0.56f, 0.56f}, kIron.Shaded(1.2f)).At(0, 0.225f, 0);
    hatch.Box({0.66f, 0.05f, 0.66f}, kSteel, 0.02f).Pitch(-55).At(0, 0.46f, 0.43f);
    return hatch;
}

/// The piece that tells the city from above.
Model RoofEmblem(const Prop& building)
{
    const bool isEven = building.variant % 2 == 0;
    Model emblem;
    switch (building.theme.style) {
    case CityStyle::Brokelin:
        // A tank needs both an even variant and a building without text; all others in this city
        // get the chimney.
        if (isEven && building.text.empty()) {
            emblem.Add(WaterTank()).Scale(0.8f);
        } else {
            emblem.Block({0.6f, 0.6f, 0.42f}, building.Wall().Shaded(0.9f)).On(0, 0, 0).NoBottom();
            emblem.Block({0.72f, 0.1f, 0.54f}, building.theme.trim).On(0, 0.6f, 0).NoBottom();
            emblem.Cylinder(0.09f, 0.22f, kBrokelinWalls[1], 6, kNoBevel).On(0.15f, 0.7f, 0).MirrorX();
        }
        break;
    case CityStyle::NewVork:
        if (isEven) {
            // The dome is an open shell tipped on its side, so its inside has to be drawn too.
            emblem.Dome({0.42f, 0.16f, 0.42f}, kWhite, 8).TwoSided().Turn(125, 25, 0).At(0, 0.6f, 0);
            emblem.Beam({0, 0, 0.1f}, {0, 0.55f, 0.05f}, 0.09f, kIron);
            emblem.Beam({0, 0.55f, 0.05f}, {-0.12f, 0.85f, -0.3f}, 0.04f, kIron);
        } else {
            emblem.Block({0.9f, 0.22f, 0.8f}, building.theme.trim).On(0, 0, 0).NoBottom();
            emblem.Quad({0.76f, 0.66f}, kGrass).At(0, 0.225f, 0);
            emblem.Sphere(0.32f, kLeaves, 8).On(0, 0.12f, 0);
        }
        break;
    case CityStyle::LasVagos:
        // Stars, dice and rooftop marquees take turns along a street.
        if (building.variant % 3 == 0) {
            emblem.Extrude(StarOutline(0.62f, 0.3f), 0.16f, kGold).Pitch(20).At(0, 0.95f, 0).Glow(0.7f);
            emblem.Beam({0, 0, 0.1f}, {0, 0.8f, 0.1f}, 0.09f, kIron);
        } else if (building.variant % 3 == 1) {
            emblem.Add(Die(kCard, kDanger)).Scale(0.7f).Yaw(25).On(0, 0, 0);
        } else {
            emblem.Beam({0.45f, 0, 0.1f}, {0.45f, 0.55f, 0.1f}, 0.07f, kIron).MirrorX();
            emblem.Box({1.3f, 0.62f, 0.12f}, building.Accent(1), 0.04f).At(0, 0.85f, 0).Glow(0.6f);
            // The sign is layered towards the viewer: box front at -0.06, panel at -0.065, bulbs
            // at -0.07, then the stars.
            emblem.Panel({1.08f, 0.42f}, kInk).At(0, 0.85f, -0.065f);
            emblem.Add(Facade::Bulbs({1.16f, 0.5f}, 0.2f)).At(0, 0.85f, -0.07f).Glow();
            emblem.Extrude(StarOutline(0.16f, 0.07f), 0.05f, kGold)
                .At(0, 0.85f, -0.09f)
                .Repeat(3, {0.3f, 0, 0})
                .Move({-0.3f, 0, 0})
                .Glow();
        }
        break;
    case CityStyle::MiamiVisity:
        if (isEven) {
            emblem.Add(Parasol(building.Accent(1))).Scale(0.58f);
        } else {
            emblem.Cylinder(0.55f, 0.24f, kWhite, 10, kNoBevel).On(0, 0, 0).NoBottom();
            emblem.Disc(0.44f, kWater, 10).At(0, 0.245f, 0).Glow(0.3f);
        }
        break;
    }
    return emblem;
}

}  // namespace

Model FlatRoof(Vec2 size, Color edge, Color deck)
{
    constexpr float kEdge = 0.24f;
    constexpr float kOverhang = 0.1f;
    const Vec2 outer = size + Vec2(2 * kOverhang);
    Model roof;
    roof.Quad(size, deck).At(0, kDeck, 0);
    roof.Quad({0.03f, size.y}, deck.Shaded(0.88f))
        .At(-size.x * 0.3f, kDeck + kCoat, 0)
        .Repeat(4, {size.x * 0.2f, 0, 0});
    roof.Box({outer.x, 0.3f, kEdge}, edge, 0.04f).At(0, 0.1f, (outer.y - kEdge) / 2).NoBottom().MirrorZ();
    // Runs into the front and back edges by half their depth, so the corners close. Being 0.02
    // thinner and lower keeps its faces from lying in the same planes as theirs.
    roof.Block({kEdge - 0.02f, 0.28f, outer.y - kEdge}, edge).At((outer.x - kEdge) / 2, 0.1f, 0).NoBottom().MirrorX();
    return roof;
}

Model RoofClutter(const Prop& building, Vec2 size)
{
    // Variants 0 and 1 give the left, 2 and 3 the right, 4 and 5 the left again. Halving first
    // keeps the side independent of odd and even, which picks the emblem in most cities.
    const float side = building.variant / 2 % 2 ? 1.0f : -1.0f;
    Model clutter;
    clutter.Add(RoofEmblem(building)).At(side * size.x * 0.23f, kDeck, size.y * 0.1f);
    // Goes on the side opposite the emblem, so that the two do not collide. Every third variant
    // has the skylight.
    clutter.Add(building.variant % 3 ? AirConditioner() : Skylight(building.theme.trim))
        .At(-side * size.x * 0.22f, kDeck, size.y * 0.18f);
    clutter.Add(Vent()).At(-side * size.x * 0.3f, kDeck, -size.y * 0.2f);
    if (building.IsIn(CityStyle::Brokelin)) {
        // Neighbours in a terrace differ in what else they keep up there.
        if (building.variant % 3 == 1)
            clutter.Add(Antenna()).At(side * size.x * 0.3f, kDeck, -size.y * 0.28f);
        else if (building.variant % 3 == 2)
            clutter.Add(Hatch(building.theme.trim)).At(side * size.x * 0.05f, kDeck, -size.y * 0.22f);
    }
    return clutter;
}

Model WaterTank()
{
    Model tank;
    tank.Beam({0.45f, 0, 0.45f}, {0.35f, 0.7f, 0.35f}, 0.09f, kIron).Ring(4);
    tank.Beam({0.43f, 0.1f, -0.43f}, {-0.36f, 0.62f, -0.36f}, 0.05f, kIron).MirrorX();
    // The tank starts at 0.65, a little below the leg tops at 0.7, so no gap shows. It has twelve
    // faces of 30 degrees, and the painter numbers them by angle and darkens the even ones: 45
    // degrees falls in face 1 and stays plain. A different face count needs a different divisor.
    tank.Cylinder(0.6f, 1, kWood, 12, kNoBevel).On(0, 0.65f, 0).PaintFaces([](Vec3 p) {
        return int(Degrees(std::atan2(p.x, p.z) + kPi) / 30) % 2 ? kWood : kWood.Shaded(0.88f);
    });
    tank.Lathe({{0.615f, 0.82f}, {0.615f, 0.89f}}, kIron, 12).Repeat(2, {0, 0.45f, 0});
    // Starts 0.03 below the tank's top at 1.65 and ends at 1.62 + 0.48 = 2.1, the full height.
    tank.Cone(0.7f, 0, 0.48f, kDarkWood, 12).On(0, 1.62f, 0);
    return tank;
}

Model Parasol(Color color)
{
    Model parasol;
    parasol.Beam({0, 0, 0}, {0, 2.08f, 0}, 0.06f, kCard);
    // Ten segments of 36 degrees alternate between the two colours. The canopy is open below, so
    // it is drawn from both sides.
    parasol.Lathe({{1, 1.5f}, {1, 1.6f}, {0.55f, 1.86f}, {0, 2}}, color, 10)
        .PaintFaces([color](Vec3 p) { return int(Degrees(std::atan2(p.x, p.z) + kPi) / 36) % 2 ? kCard : color; })
        .TwoSided();
    return parasol;
}

Model Die(Color color, Color pips)
{
    Model die;
    die.Box(kOne, color, 0.1f);
    // Pips sit 0.005 off the faces. The top shows five, four from the ring and one in the middle;
    // the front shows three on a diagonal, and the two ends show two each.
    die.Disc(0.1f, pips, 7).At(0.24f, 0.505f, 0.24f).Ring(4);
    die.Disc(0.1f, pips, 7).At(0, 0.505f, 0);
    die.Disc(0.1f, pips, 7).Pitch(-90).At(-0.24f, -0.24f, -0.505f).Repeat(3, {0.24f, 0.24f, 0});
    die.Disc(0.1f, pips, 7).Roll(-90).At(0.505f, -0.2f, -0.2f).Repeat(2, {0, 0.4f, 0.4f}).MirrorX();
    return die;
}

}  // namespace Quillo::Content
