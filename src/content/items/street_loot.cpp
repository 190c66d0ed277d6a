/*
 * Models everyday loot, the bundle of cash and the tile token, each lying flat around the origin
 * and returned by value. AddScreen draws the phone's lit picture. Bands, straps and stripes are
 * cut slightly larger than the body they cross, so that their colours also show on the sides. Flat
 * details sit 0.002 or more above the surface beneath, since at the same height the two would
 * flicker.
 */
#include "content/items/loot_models.h"
#include "content/kit/palette.h"

namespace Quillo::Content::Loot {
namespace {

using namespace Palette;

constexpr Color kLeather = Color::Hex(0xC2702F);
constexpr Color kBun = Color::Hex(0xF5AE4E);
constexpr Color kSausage = Color::Hex(0xDB4530);
constexpr Color kScreen = Color::Hex(0x35B6FF);

/// A lit picture, lying at the height `y`, with a glint across it.
void AddScreen(Model& model, Vec2 size, float y, Color color)
{
    model.Quad(size, color).At(0, y, 0).Glow(0.6f);
    // The glint is drawn on a square of side 1 and then scaled to the picture, so it slants from
    // edge to edge at any size. On the phone's 0.39 by 0.225 it runs from about -0.117 to 0.047 in
    // x. Its colour is halfway to white.
    model.Polygon({{-0.3f, -0.5f}, {-0.12f, -0.5f}, {0.12f, 0.5f}, {-0.06f, 0.5f}}, color * 0.5f + kWhite * 0.5f)
        .Scale(size.x, 1, size.y)
        .At(0, y + 0.003f, 0)
        .Glow(0.6f);
}

}  // namespace

Model Cash()
{
    Model model;
    model.Box({0.54f, 0.11f, 0.3f}, kCash, 0.02f);
    model.Quad({0.44f, 0.2f}, kCash.Shaded(0.78f)).At(0, 0.057f, 0);
    // The band stands 0.007 above and below the notes and 0.006 beyond their long sides.
    model.Block({0.13f, 0.124f, 0.312f}, kCard);
    model.Disc(0.04f, Color::Hex(0xC9F7C5), 6).At(0.145f, 0.06f, 0).MirrorX();
    return model;
}

Model TileToken()
{
    Model model;
    model.Box({0.42f, 0.1f, 0.42f}, kWood, 0.02f);
    // The grass overlaps the wood, from 0.03 to 0.1, and juts out by 0.02 all round. The road and
    // its markings then lie at 0.102 and 0.105, in that order.
    model.Box({0.46f, 0.07f, 0.46f}, kGrass, 0.025f).At(0, 0.065f, 0);
    model.Quad({0.15f, 0.42f}, kAsphalt).At(0, 0.102f, 0);
    model.Quad({0.025f, 0.08f}, kMarking).At(0, 0.105f, -0.14f).Repeat(3, {0, 0, 0.14f});
    return model;
}

Model Wallet()
{
    Model model;
    model.Box({0.48f, 0.12f, 0.34f}, kLeather, 0.03f);
    // The notes are 0.41 deep in a wallet of 0.34, so 0.035 of them peeps out on either long side.
    model.Block({0.36f, 0.035f, 0.41f}, kCash).At(-0.02f, 0, 0);
    model.Block({0.17f, 0.136f, 0.13f}, kDarkWood).At(0.17f, 0, 0);
    model.Disc(0.04f, kGold, 8).At(0.15f, 0.071f, 0).Glow(0.3f);
    model.Quad({0.05f, 0.015f}, kSand).At(-0.16f, 0.062f, 0.11f).Repeat(5, {0.08f, 0, 0}).MirrorZ();
    return model;
}

Model Can()
{
    Model model;
    // The points at -0.05 and 0.05 don't change the straight wall; they split it so that the pale
    // band has faces of its own. Painting comes before the roll, while y still runs from end to
    // end, and the warp then flattens and widens the lying can.
    model
        .Lathe({{0, -0.23f},
                {0.08f, -0.23f},
                {0.11f, -0.19f},
                {0.11f, -0.05f},
                {0.11f, 0.05f},
                {0.11f, 0.18f},
                {0.08f, 0.23f},
                {0, 0.23f}},
               kDanger, 8)
        .PaintFaces([](Vec3 at) { return std::abs(at.y) > 0.19f   ? kSteel
                                         : std::abs(at.y) < 0.05f ? kCard
                                                                  : kDanger; })
        .Roll(90)
        .Warp([](Vec3 at) { return at * Vec3(1, 0.85f, 1.2f); });
    return model;
}

Model Card(Color face, Color stripe, Color chip)
{
    Model model;
    model.Box({0.52f, 0.09f, 0.34f}, face, 0.025f).Glow(0.15f);
    // Wraps round the card, so the stripe can be seen from the side of a pile.
    model.Block({0.526f, 0.096f, 0.06f}, stripe).At(0, 0, 0.08f);
    model.Quad({0.11f, 0.09f}, chip).At(-0.14f, 0.048f, -0.05f).Glow(0.4f);
    model.Quad({0.06f, 0.03f}, kWhite).At(0, 0.048f, -0.08f).Repeat(3, {0.085f, 0, 0});
    return model;
}

Model Tire()
{
    Model model;
    // The profile returns to its first point, which closes the tube and leaves a hole of radius
    // 0.13. Only the flat face at 0.08 lies above 0.075 and gets the pale colour.
    model
        .Lathe({{0.13f, -0.05f},
                {0.21f, -0.08f},
                {0.27f, -0.04f},
                {0.27f, 0.04f},
                {0.22f, 0.08f},
                {0.16f, 0.08f},
                {0.13f, -0.05f}},
               kIron)
        .PaintFaces([](Vec3 at) { return at.y > 0.075f ? kCard : kIron; });
    return model;
}

Model Wheel()
{
    Model model;
    // Starts and ends on the axis, so the wheel is solid. The thresholds are close together: the
    // flat cap is at 0.075 and turns red, the narrow slope beside it averages 0.0725 and takes the
    // kerb colour. Change the profile's heights and these must follow.
    model.Lathe({{0, -0.075f}, {0.23f, -0.075f}, {0.27f, 0}, {0.24f, 0.07f}, {0.19f, 0.075f}, {0, 0.075f}}, kIron)
        .PaintFaces([](Vec3 at) { return at.y > 0.074f  ? kDanger
                                         : at.y > 0.07f ? kKerb
                                                        : kIron; });
    model.Prism(StarOutline(0.2f, 0.06f), 0.02f, kWhite).At(0, 0.08f, 0).NoBottom();
    model.Disc(0.04f, kGold, 6).At(0, 0.093f, 0);
    return model;
}

Model HotDog()
{
    Model model;
    // Mirrored into two bun halves that overlap slightly in the middle. The sausage's top comes to
    // 0.105, and the sauce lies just over it at 0.107.
    model.Capsule({-0.15f, 0, 0.075f}, {0.15f, 0, 0.075f}, 0.08f, kBun, 6).MirrorZ();
    model.Capsule({-0.23f, 0.045f, 0}, {0.23f, 0.045f, 0}, 0.06f, kSausage, 6);
    model
        .Stroke({{-0.2f, 0}, {-0.12f, 0.025f}, {-0.04f, -0.025f}, {0.04f, 0.025f}, {0.12f, -0.025f}, {0.2f, 0}}, 0.028f,
                kGold)
        .At(0, 0.107f, 0)
        .Glow(0.4f);
    return model;
}

Model Burger()
{
    Model model;
    // Stacked from the bottom up, without the faces that the next layer hides.
    model.Cone(0.19f, 0.23f, 0.05f, kBun, 8).Without(kUp);
    model.Cylinder(0.245f, 0.05f, kDarkWood, 8, kNoBevel).At(0, 0.05f, 0).NoBottom();
    // The square's corners reach about 0.297 from the centre, past the meat's 0.245, while its
    // sides stay inside, so just the corners stick out.
    model.Quad({0.42f, 0.42f}, kGold).At(0, 0.078f, 0);
    model.Polygon(StarOutline(0.285f, 0.22f, 7), kCash).At(0, 0.088f, 0);
    model.Dome({0.23f, 0.11f, 0.23f}, kBun, 8).At(0, 0.09f, 0);
    model.Quad({0.025f, 0.045f}, kCard).Pitch(14).At(0, 0.19f, 0.1f).Ring(5);
    return model;
}

Model Phone(Color body, Color screen)
{
    Model model;
    model.Box({0.52f, 0.09f, 0.3f}, body, 0.03f).Glow(0.1f);
    AddScreen(model, {0.39f, 0.225f}, 0.047f, screen);
    model.Disc(0.014f, kWhite, 6).At(0.214f, 0.047f, 0);
    // Passes through the body and stands out 0.006 on both long sides, like buttons.
    model.Block({0.12f, 0.022f, 0.312f}, screen).At(-0.08f, 0, 0);
    return model;
}

Model Earbuds()
{
    Model model;
    model.Box({0.46f, 0.11f, 0.34f}, Color::Hex(0x3DDCC6), 0.04f);
    // One bud is built whole and then mirrored, so the two always match.
    Model bud;
    bud.Ellipsoid({0.075f, 0.04f, 0.065f}, kWhite, 6).At(0.115f, 0.062f, 0.06f);
    bud.Block({0.05f, 0.04f, 0.18f}, kWhite).At(0.08f, 0.065f, -0.04f).NoBottom();
    bud.Disc(0.022f, kInk, 5).At(0.135f, 0.1f, 0.06f);
    model.Add(bud).MirrorX();
    return model;
}

Model Laptop()
{
    Model model;
    model.Box({0.56f, 0.055f, 0.38f}, kSteel, 0.018f);
    // A glowing slab between base and lid, set in by 0.015 on each side, which shows as a bright
    // seam.
    model.Block({0.53f, 0.02f, 0.35f}, kScreen).At(0, 0.035f, 0).Glow();
    model.Box({0.56f, 0.045f, 0.38f}, Color::Hex(0xDDE4F0), 0.018f).At(0, 0.065f, 0);
    model.Polygon(StarOutline(0.095f, 0.045f), kScreen).At(0, 0.09f, 0).Glow(0.6f);
    return model;
}

Model Tv()
{
    Model model;
    model.Box({0.58f, 0.12f, 0.4f}, Color::Hex(0x6A4BC4), 0.025f);
    const Color bars[] = {kGold, kWater, kCash, kLasVagosWalls[1], kDanger};
    // Subtracting 2 centres the five bars: they sit at -0.192 to 0.192, edge to edge, and fill
    // 0.48 of the 0.58 width.
    for (int bar = 0; bar < 5; ++bar)
        model.Quad({0.096f, 0.3f}, bars[bar]).At(float(bar - 2) * 0.096f, 0.062f, 0).Glow(0.7f);
    // The feet extend 0.055 past the set's edge, so they can be seen while it lies on its back.
    model.Block({0.06f, 0.08f, 0.07f}, kInk).At(0.17f, 0, -0.22f).MirrorX();
    return model;
}

}  // namespace Quillo::Content::Loot
