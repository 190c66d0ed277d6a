/*
 * Models the precious loot, from gems and casino tokens to fashion and jewellery. Each function
 * puts simple shapes together around the origin and returns the model by value; LootMesh later
 * stands it on the ground. AddStone supplies the cut stones of the gem, the bracelet and the ring.
 * Details are made slightly larger than the body or laid a few thousandths above it, so that they
 * show without flickering.
 */
#include "content/items/loot_models.h"
#include "content/kit/palette.h"

namespace Quillo::Content::Loot {
namespace {

using namespace Palette;

constexpr Color kPink = Color::Hex(0xFF5FA2);
constexpr Color kDiamond = Color::Hex(0x5CD2FF);
constexpr float kGleam = 0.25f;

/// A cut stone of radius 1, with its table up.
Part AddStone(Model& model, Color color, int sides)
{
    // The profile is radius and height, from the point at -0.9 up to a flat table at 0.45. The
    // caller scales and places the returned part.
    return model.Lathe({{0, -0.9f}, {1, 0}, {0.6f, 0.45f}, {0, 0.45f}}, color, sides)
        .Faceted()
        .PaintFaces([=](Vec3 at) {
            // Measured on the stone of radius 1: the table is mixed with 60% white, upper facets
            // on the -x side with 30%, and the rest keep the plain colour, as if lit from one
            // side.
            const float light = at.y > 0.4f ? 0.6f : at.y > 0 && at.x < 0 ? 0.3f : 0;
            return color * (1 - light) + kWhite * light;
        })
        .Glow(0.2f);
}

}  // namespace

Model Gem()
{
    Model model;
    AddStone(model, Color::Hex(0xC044F5), 8).Scale(0.25f, 0.14f, 0.25f);
    return model;
}

Model Token(Color body, Color marks)
{
    Model model;
    model.Cylinder(0.24f, 0.1f, body, 12, kNoBevel);
    // The marks are 0.106 high on a token of 0.1 and reach just past its edge, so they show on the
    // side of a pile. Their bottoms and inner faces can't be seen and are left out.
    model.Block({0.09f, 0.106f, 0.06f}, marks).At(0, 0, 0.212f).NoBottom().Without(-kForward).Ring(6);
    model.Disc(0.135f, marks).At(0, 0.052f, 0);
    model.Polygon(StarOutline(0.11f, 0.05f), body).At(0, 0.055f, 0);
    return model;
}

Model Ingot()
{
    Model model;
    model.Box({0.54f, 0.14f, 0.3f}, kGold, 0.02f).Taper(0.84f, 0.72f).Glow(kGleam);
    model.Quad({0.3f, 0.1f}, kLegendary).At(0, 0.072f, 0);
    model.Quad({0.03f, 0.16f}, kCard).Yaw(25).At(-0.13f, 0.075f, 0).Glow();
    return model;
}

Model Bracelet()
{
    Model model;
    model.Torus(0.18f, 0.045f, kGold, 8, 4).Glow(kGleam);
    AddStone(model, kDanger, 6).Scale(0.13f, 0.08f, 0.13f).At(0, 0.03f, -0.17f);
    AddStone(model, kCash, 4).Scale(0.08f).At(0.19f, 0.03f, -0.02f).MirrorX();
    return model;
}

Model Champagne()
{
    constexpr Color kBottle = Color::Hex(0x1E9B5A);
    Model model;
    // Shaped and painted upright, while y still runs along the bottle, then laid on its side. The
    // profile has points at -0.2, -0.05 and 0.14, so the label and the gold foil end on clean
    // edges. The warp flattens the lying bottle to 85% and widens it by a fifth.
    model
        .Lathe({{0, -0.29f},
                {0.1f, -0.29f},
                {0.1f, -0.2f},
                {0.1f, -0.05f},
                {0.095f, 0.03f},
                {0.045f, 0.14f},
                {0.04f, 0.24f},
                {0.06f, 0.28f},
                {0, 0.31f}},
               kBottle, 8)
        .PaintFaces([&](Vec3 at) { return at.y > 0.14f                    ? kGold
                                          : at.y > -0.2f && at.y < -0.05f ? kCard
                                                                          : kBottle; })
        .Roll(-90)
        .Warp([](Vec3 at) { return at * Vec3(1, 0.85f, 1.2f); });
    return model;
}

Model Shirt()
{
    Model model;
    model.Box({0.38f, 0.1f, 0.42f}, kEpic, 0.03f);
    model.Block({0.13f, 0.08f, 0.16f}, kEpic.Shaded(0.85f)).Yaw(25).At(0.21f, 0, 0.1f).MirrorX();
    // A little larger than the shirt's box, so the stripe also runs down its sides.
    model.Block({0.386f, 0.106f, 0.04f}, kGold).At(0, 0, -0.15f);
    model.Prism({{0, 0.12f}, {0.09f, 0.06f}, {0.13f, 0.2f}, {0.06f, 0.22f}}, 0.03f, kGold)
        .Move({0, 0.055f, 0})
        .NoBottom()
        .MirrorX();
    model.Disc(0.02f, kGold, 4).At(0, 0.053f, -0.08f).Repeat(3, {0, 0, 0.07f});
    return model;
}

Model Handbag()
{
    Model model;
    model.Box({0.5f, 0.3f, 0.13f}, kPink, 0.03f).Taper(0.8f, 1);
    model.Block({0.36f, 0.13f, 0.14f}, kPink.Shaded(0.78f)).At(0, 0.075f, 0);
    model.Block({0.08f, 0.08f, 0.155f}, kGold).At(0, 0.01f, 0).Glow(kGleam);
    model.Tube({{-0.12f, 0.13f, 0}, {-0.08f, 0.26f, 0}, {0.08f, 0.26f, 0}, {0.12f, 0.13f, 0}}, 0.025f, kGold, 4);
    // Built standing, then laid on its back. The bag and handle reach from -0.15 to about 0.26, so
    // the shift of 0.05 brings them back near the centre.
    model.Whole().Pitch(90).Move({0, 0, -0.05f});
    return model;
}

Model Necklace()
{
    Model model;
    // Nine beads stand 40 degrees apart, beginning opposite the pendant. As the number is odd, a
    // gap falls at the pendant's place.
    model.Block({0.095f, 0.08f, 0.075f}, kGold).Roll(20).At(0, 0, 0.19f).Glow(kGleam).NoBottom().Ring(9);
    model.Cylinder(0.125f, 0.11f, kLegendary, 8, kNoBevel).At(0, 0, -0.19f).NoBottom().Glow(kGleam);
    model.Polygon(StarOutline(0.095f, 0.045f), kCard).At(0, 0.058f, -0.19f).Glow(0.5f);
    return model;
}

Model Ring()
{
    Model model;
    model.Torus(0.15f, 0.05f, kGold, 10, 4).At(0, 0, -0.08f).Glow(kGleam);
    // Scaled before it is pitched: the 0.16 becomes the stone's length along z, and the 0.085
    // keeps it low enough to lie in a pile.
    AddStone(model, kDiamond, 6).Scale(0.18f, 0.16f, 0.085f).Pitch(90).At(0, 0, 0.2f);
    return model;
}

}  // namespace Quillo::Content::Loot
