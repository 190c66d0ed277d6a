/*
 * Builds the fittings a building wears, each as its own model with the wall at z = 0 and the
 * street towards negative z. Details are stacked in thin steps along negative z, which keeps
 * overlapping faces from flickering through each other. The glass pane is reused by the door and
 * by several windows. Counts of stripes, blooms and bulbs are worked out from the size asked for,
 * so a piece fills its width exactly.
 */
#include "content/city/facade.h"

#include "content/city/lettering.h"
#include "content/kit/palette.h"

namespace Quillo::Content::Facade {
namespace {

using namespace Palette;

constexpr Color kDeepGlass = Color::Hex(0x3F74B5);
constexpr Color kLitRoom = Color::Hex(0xFFC45E);

Outline ArchOutline(Vec2 size)
{
    // Two foot corners, then five points of a half circle as wide as the opening,
    // counterclockwise. For 0.72 by 1.2 the curve starts at y = 0.24 and peaks at 0.6. The height
    // must exceed half the width, or the curve would start below the feet.
    Outline arch{{-size.x / 2, -size.y / 2}, {size.x / 2, -size.y / 2}};
    for (int step = 0; step <= 4; ++step) {
        const float angle = kPi * float(step) / 4;
        arch.push_back(Vec2(std::cos(angle), std::sin(angle)) * (size.x / 2) + Vec2(0, (size.y - size.x) / 2));
    }
    return arch;
}

}  // namespace

Model Pane(Vec2 size, bool isLit)
{
    Model pane;
    pane.Panel(size, kGlass)
        .Gradient(isLit ? kLitRoom : kDeepGlass, isLit ? kLamplight : kGlass)
        .Glow(isLit ? 0.8f : 0.35f);
    const Vec2 half = size * 0.5f;
    // The slanted reflection scales with the shorter side, so its right end stays inside the
    // glass: at most 0.36 of the half width from the centre, since -0.8 + 1.45 * 0.8 = 0.36.
    const float slant = std::min(size.x, size.y) * 0.4f;
    const float left = -half.x * 0.8f;
    pane.Polygon(
            {{left, -half.y}, {left + slant * 0.45f, -half.y}, {left + slant * 1.45f, half.y}, {left + slant, half.y}},
            kWhite)
        .Pitch(-90)
        .At(0, 0, -0.004f)
        .Gradient(isLit ? kLamplight : Lerp(kDeepGlass, kWhite, 0.2f), Lerp(kGlass, kWhite, 0.7f))
        .Glow(0.4f);
    return pane;
}

Model Window(const CityTheme& theme, Color accent, bool isLit)
{
    Model window;
    // Frame, glass and bars lie at -0.02, -0.03 and -0.04. Sills and lintels are solid blocks
    // without the faces against the wall. A new style needs its own case, as there is no default
    // and the model would stay empty.
    switch (theme.style) {
    case CityStyle::Brokelin:
        window.Panel({0.68f, 1.05f}, theme.trim).At(0, 0, -0.02f);
        window.Add(Pane({0.52f, 0.9f}, isLit)).At(0, 0, -0.03f);
        window.Panel({0.52f, 0.06f}, theme.trim).At(0, 0, -0.04f);
        window.Block({0.8f, 0.09f, 0.16f}, theme.trim).At(0, -0.55f, -0.06f).Without(kForward).NoBottom();
        window.Block({0.8f, 0.13f, 0.1f}, theme.trim).At(0, 0.58f, -0.04f).Without(kForward).NoBottom();
        break;
    case CityStyle::NewVork:
        window.Panel({0.8f, 1.3f}, theme.metal).At(0, 0, -0.02f);
        window.Add(Pane({0.7f, 1.2f}, isLit)).At(0, 0, -0.03f);
        window.Panel({0.7f, 0.05f}, theme.metal).At(0, -0.25f, -0.04f);
        break;
    case CityStyle::LasVagos:
        window.Polygon(ArchOutline({0.72f, 1.2f}), theme.trim).Pitch(-90).At(0, 0, -0.02f).Glow(0.5f);
        window.Polygon(ArchOutline({0.54f, 1.02f}), kGlass)
            .Pitch(-90)
            .At(0, 0, -0.03f)
            .Gradient(isLit ? kLitRoom : theme.metal, isLit ? kLamplight : accent)
            .Glow(0.7f);
        break;
    case CityStyle::MiamiVisity:
        window.Panel({0.76f, 0.92f}, theme.trim).At(0, 0, -0.02f);
        window.Add(Pane({0.62f, 0.78f}, false)).At(0, 0, -0.03f);
        window.Block({0.9f, 0.07f, 0.2f}, theme.trim).At(0, 0.6f, -0.1f).Without(kForward).NoBottom();
        window.Block({0.8f, 0.26f, 0.2f}, accent).At(0, -0.48f, -0.1f).Without(kForward).NoBottom();
        break;
    }
    return window;
}

Model Door(Color frame, Color leaf)
{
    Model door;
    // The frame runs from 0.02 inside the wall to 0.12 in front of it, so the leaf at -0.125 and
    // the glass and lower panel at -0.13 just clear it.
    door.Block({1.02f, 1.9f, 0.14f}, frame).On(0, 0, -0.05f).Without(kForward).NoBottom();
    door.Panel({0.8f, 1.76f}, leaf).On(0, 0.02f, -0.125f).ShadeFoot(0.2f, 1.7f);
    door.Add(Pane({0.52f, 0.66f})).At(0, 1.27f, -0.13f);
    door.Panel({0.52f, 0.45f}, leaf.Shaded(0.72f)).At(0, 0.45f, -0.13f);
    door.Block({0.08f, 0.08f, 0.08f}, kGold).At(0.3f, 0.83f, -0.15f).Without(kForward).NoBottom();
    return door;
}

Model Awning(float width, Color color, float reach)
{
    // The count is odd, so both ends carry the main colour. A width of 2 gives 3 * 2 + 1 = 7
    // stripes of about 0.29; below 0.6 there is a single stripe.
    const int stripes = int(width / 0.6f) * 2 + 1;
    const float stripe = width / float(stripes);
    const float drop = reach * 0.55f;
    Model awning;
    for (int i = 0; i < stripes; ++i) {
        const Color cloth = i % 2 ? kCard : color;
        const float x = (float(i) + 0.5f) * stripe - width / 2;
        // The cloth is the hypotenuse of reach and drop, centred halfway along both. Its upper
        // edge therefore meets the wall at the origin and its lower edge meets the scallops at
        // (-drop, -reach).
        awning.Quad({stripe, std::hypot(reach, drop)}, cloth)
            .Pitch(-Degrees(std::atan2(drop, reach)))
            .At(x, -drop / 2, -reach / 2)
            .TwoSided();
        const float half = stripe / 2;
        awning
            .Polygon({{-half, 0}, {-half, -0.12f}, {-half / 2, -0.2f}, {half / 2, -0.2f}, {half, -0.12f}, {half, 0}},
                     cloth)
            .Pitch(-90)
            .At(x, -drop, -reach);
    }
    return awning;
}

Model Signboard(std::string_view text, Vec2 size, Color board, Color frame)
{
    Model sign;
    sign.Box({size, 0.16f}, frame, 0.04f);
    // The board leaves 0.07 of frame on each side. The lettering loses 0.4 and 0.26 more, so a
    // sign must be larger than that to have room for text.
    sign.Panel(size - Vec2(0.14f), board).At(0, 0, -0.085f).Glow(0.45f);
    AddLettering(sign, text, size - Vec2(0.4f, 0.26f), kCard).At(0, 0, -0.095f).Glow(0.9f);
    return sign;
}

Model FlowerBox(float width, Color box, int seed)
{
    constexpr Color kBlooms[] = {kDanger, kGold, kCard, Color::Hex(0xFF7FA8), Color::Hex(0xB994FF)};
    Model flowers;
    flowers.Box({width, 0.16f, 0.2f}, box, 0.03f).At(0, -0.08f, -0.1f);
    flowers.Ellipsoid({width * 0.48f, 0.09f, 0.09f}, kLeaves, 6).At(0, 0.02f, -0.1f);
    const int blooms = int(width / 0.15f);
    // Steps of 2 through five colours visit each one before repeating: seed 0 gives 0, 2, 4, 1, 3.
    // A box narrower than 0.15 gets no blooms, and the division is never reached.
    for (int i = 0; i < blooms; ++i)
        flowers.Sphere(0.075f, kBlooms[size_t(seed + i * 2) % std::size(kBlooms)], 5)
            .At((float(i) + 0.5f) * width / float(blooms) - width / 2, 0.08f, -0.16f);
    return flowers;
}

Model Bulbs(Vec2 size, float spacing)
{
    // Rounding down and then stretching the step puts a bulb in each corner. A size of 2.15 by
    // 0.75 at 0.3 gives 7 by 2 gaps, with steps of about 0.31 and 0.375. The spacing must be above
    // zero.
    const Int2 gaps = glm::max(Int2(size / spacing), Int2(1));
    const Vec2 step = size / Vec2(gaps);
    Model bulbs;
    for (const float side : {-0.5f, 0.5f}) {
        bulbs.Disc(0.075f, kWhite, 5).Pitch(-90).At(-size.x / 2, side * size.y, 0).Repeat(gaps.x + 1, {step.x, 0, 0});
        // The rows already hold the corners, so the columns start one step in and need two bulbs
        // fewer. With a single gap there is nothing between the corners.
        if (gaps.y > 1)
            bulbs.Disc(0.075f, kWhite, 5)
                .Pitch(-90)
                .At(side * size.x, step.y - size.y / 2, 0)
                .Repeat(gaps.y - 1, {0, step.y, 0});
    }
    bulbs.Whole().Paint(Color::Hex(0xFFFBD6)).Glow();
    return bulbs;
}

}  // namespace Quillo::Content::Facade
