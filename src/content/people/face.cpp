/*
 * Builds the head with its brows, beard and small extras, and separately the eyes, the mouth and
 * whatever covers the face. The models share one set of head coordinates, an angle from the front
 * and an elevation in degrees plus a lift off the skin, so they fit together without knowing of
 * each other. The mask's style decides what each of them leaves out, and the lifts decide what
 * lies in front. A change to a mask's shape or lift therefore has to be checked against the eyes
 * and mouth as well.
 */
#include "content/kit/palette.h"
#include "content/people/head.h"
#include "content/people/head_shape.h"

namespace Quillo::Content {

using namespace HeadShape;

namespace {

constexpr Vec2 kEye{24, 1};
constexpr Color kLips = Color::Hex(0x7A2B35);
constexpr Color kBlush = Color::Hex(0xFF6F61);

/// The elevations of a brow's inner and outer ends.
Vec2 BrowFor(Mood mood, float side)
{
    switch (mood) {
    case Mood::Cheerful: return {23, 20};
    // One brow is raised and the other lowered, so this is the mood for which the side matters.
    case Mood::Cocky: return side > 0 ? Vec2(21, 24) : Vec2(15, 19);
    case Mood::Stern: return {16, 18};
    case Mood::Angry: return {11, 22};
    case Mood::Worried: return {25, 16};
    }
    return {};
}

void AddBeard(Model& head, const Figure& figure)
{
    const Color color = figure.hair.color;
    const auto addMoustache = [&] { Stud(head, {10, -18}, {0.07f, 0.028f, 0.05f}, color, 0.01f).Roll(-14).MirrorX(); };
    switch (figure.beard) {
    case Beard::Stubble:
        // Stubble is a shell only 0.005 off the skin, coloured a third of the way from skin to
        // hair; the full beard below stands out ten times as far.
        Shell(head, {{0, -80}, {90, -80}}, {{0, -17}, {22, -19}, {45, -24}, {68, -16}, {90, -6}}, 0.005f,
              Lerp(figure.skin, color, 0.33f));
        break;
    case Beard::Moustache: addMoustache(); break;
    case Beard::Handlebar:
        Cord(head, {{0, -16}, {14, -19}, {23, -24}, {26, -42}}, 0.028f, color, 0.01f).MirrorX();
        break;
    case Beard::Goatee:
        addMoustache();
        Stud(head, {0, -45}, {0.075f, 0.07f, 0.06f}, color);
        break;
    case Beard::Full:
        addMoustache();
        // In front the upper edge stays at -37, below the lowest lip at -34, so the mouth is left
        // clear; it then climbs to 5 at the sides.
        Shell(head, {{0, -90}, {90, -90}}, {{0, -37}, {22, -33}, {45, -19}, {68, -12}, {90, 5}}, 0.05f, color);
        break;
    default: break;
    }
}

// The two sets differ on purpose of use: a balaclava removes the brows but keeps nose, beard and
// mouth, a kerchief does the reverse, and a hockey mask removes them all.
bool HidesFace(Mask mask) { return mask == Mask::Balaclava || mask == Mask::Hockey; }
bool HidesMouth(Mask mask) { return mask == Mask::Hockey || mask == Mask::Kerchief; }

}  // namespace

Model HeadModel(const Figure& figure)
{
    const Mask mask = figure.mask.style;
    // A balaclava is mostly made here, by giving the head the colour of the cloth; MaskModel adds
    // only its openings.
    const Color skin = mask == Mask::Balaclava ? figure.mask.color : figure.skin;
    // Cloth does not blush: with both colours equal, the blend over the cheeks changes nothing,
    // and ears and nose match the cloth.
    const Color flushed = mask == Mask::Balaclava ? skin : Lerp(skin, kBlush, 0.22f);

    Model head;
    Cap(head, {{0, -90}, {180, -90}}, 0, skin).Paint([&](Vec3 p) {
        // Taking the absolute x folds both cheeks onto one side, so one distance serves for two.
        // The blush is full at the cheek's centre and gone 0.14 away.
        const float fromCheek = Distance(Vec3(std::abs(p.x), p.y, p.z), Point(45, -20));
        // The skin also darkens towards the bottom, from full brightness at y -0.14 to 0.84 at y
        // -0.3.
        return Lerp(flushed, skin, fromCheek / 0.14f).Shaded(Lerp(0.84f, 1.0f, (p.y + 0.3f) / 0.16f));
    });
    head.Ellipsoid({0.045f, 0.07f, 0.05f}, flushed, 6).At(Point(90, -7, 0.012f)).MirrorX();
    if (!HidesMouth(mask)) {
        Stud(head, {0, -10}, {0.052f, 0.044f, 0.065f}, flushed.Shaded(0.97f), -0.005f);
        AddBeard(head, figure);
    }
    if (!HidesFace(mask))
        for (const float side : {1.0f, -1.0f}) {
            const Vec2 brow = BrowFor(figure.mood, side);
            // The middle of the brow is raised 2 degrees above the average of its ends to give an
            // arch: an angry brow of 11 and 22 passes through 18.5.
            Cord(head, {{10 * side, brow.x}, {24 * side, (brow.x + brow.y) / 2 + 2}, {38 * side, brow.y}},
                 figure.build == Build::Curvy ? 0.016f : 0.025f, figure.hair.color.Shaded(0.75f), 0.012f);
        }

    if (const auto* earrings = figure.Find(Extra::Earrings))
        head.Torus(0.04f, 0.013f, earrings->color, 6, 3).Pitch(90).At(Point(88, -24, 0.05f)).MirrorX();
    if (figure.Find(Extra::Cigar)) {
        head.Rod({0.05f, -0.15f, 0.26f}, {0.15f, -0.16f, 0.45f}, 0.026f, Palette::kDarkWood);
        // The ember sits on the far end of the rod, so the two positions must move together.
        head.Sphere(0.029f, Color::Hex(0xFF7A33), 6).At(0.15f, -0.16f, 0.45f).Glow();
    }
    return head;
}

Model EyesModel(const Figure& figure)
{
    Model eyes;
    const Mask mask = figure.mask.style;
    // These masks cover the eyes entirely; the hockey mask draws dark holes of its own in their
    // place.
    if (mask == Mask::Shades || mask == Mask::Visor || mask == Mask::Hockey)
        return eyes;
    // The bandit's band lies at 0.009 and the balaclava's opening at 0.007, so without this extra
    // lift the whites would sink into them.
    const float lift = mask == Mask::Bandit || mask == Mask::Balaclava ? 0.012f : 0;
    for (const float side : {1.0f, -1.0f}) {
        // The patch in MaskModel sits on the negative side, so that is the eye to leave out.
        if (mask == Mask::EyePatch && side < 0)
            continue;
        const Vec2 eye(kEye.x * side, kEye.y);
        Stud(eyes, eye, {0.07f, 0.082f, 0.02f}, kWhite, lift - 0.003f, 10).Glow(0.35f);
        // Both pupils are turned 2 degrees towards the nose, to 22 and -22.
        Stud(eyes, eye - Vec2(2 * side, 0), {0.045f, 0.056f, 0.017f}, Palette::kInk, lift + 0.012f, 10);
        // The glint lies 2.5 degrees to the same side of each pupil, at 24.5 and -19.5, as if one
        // light lit both eyes; mirroring it would lose that.
        Stud(eyes, eye + Vec2(2.5f - 2 * side, 4), {0.016f, 0.016f, 0.006f}, kWhite, lift + 0.026f, 4).Glow();
        if (figure.build == Build::Curvy)
            Cord(eyes, {{17 * side, 14}, {30 * side, 13}, {40 * side, 8}}, 0.012f, Palette::kInk, lift + 0.008f);
    }
    return eyes;
}

Model MouthModel(const Figure& figure)
{
    Model mouth;
    if (HidesMouth(figure.mask.style))
        return mouth;
    const bool smiles = figure.mood == Mood::Cheerful || figure.mood == Mood::Cocky;
    // A positive curl lifts the corners and a negative one drops them; angry and worried share the
    // deepest droop.
    const float curl = smiles ? 4 : figure.mood == Mood::Stern ? -1 : -3;
    const float slant = figure.mood == Mood::Cocky ? 2.5f : 0;
    const float width = smiles ? 17 : 12;
    const auto addBand = [&](float from, float to, float lift, Color color) {
        const auto pointAt = [&](int column, int row) {
            // Seven columns take x from 1 to -1 across the mouth.
            const float x = 1 - float(column) / 3;
            // Row 0 is the lower edge and row 1 the upper. The factor 0.95 keeps the root at about
            // 0.22 in the corners, so the lips taper without closing to nothing. A cheerful mouth
            // runs from -25 to -34 in the middle and from -21 to about -23 at the corners.
            const float drop = (row == 0 ? to : from) * std::sqrt(1 - x * x * 0.95f);
            return Point(x * width, -25 + curl * x * x + slant * x - drop, lift);
        };
        mouth.Sheet(7, 2, false, pointAt, color);
    };
    const auto* lipstick = figure.Find(Extra::Lipstick);
    addBand(0, smiles ? 9 : 4, 0.009f, lipstick ? lipstick->color : kLips);
    // The teeth take up only 0.6 to 4 of the 9 degrees and lie 0.003 in front of the lips, which
    // leaves a rim of lip showing.
    if (smiles)
        addBand(0.6f, 4, 0.012f, kWhite);
    return mouth;
}

Model MaskModel(const Worn<Mask>& mask)
{
    const auto& [style, color, trim] = mask;
    Model m;
    const auto addFrame = [&](Color frame) {
        // The bridge already spans both sides of the nose, so only the arm below it is mirrored.
        Cord(m, {{-9, 6}, {9, 6}}, 0.015f, frame, 0.035f);
        Cord(m, {{40, 6}, {62, 6}, {88, 4}}, 0.015f, frame, 0.022f).MirrorX();
    };
    switch (style) {
    case Mask::Glasses:
        m.Torus(0.092f, 0.016f, color, 10, 3).Pitch(90).Yaw(12).At(Point(kEye.x, kEye.y, 0.035f)).MirrorX();
        addFrame(color);
        break;
    case Mask::Shades:
        m.Extrude(
             {{-0.1f, 0.06f}, {0.11f, 0.07f}, {0.105f, -0.02f}, {0.06f, -0.075f}, {-0.05f, -0.075f}, {-0.09f, -0.02f}},
             0.04f, color, 0.012f)
            .Gradient(Lerp(color, Palette::kGlass, 0.35f), color)
            .Yaw(13)
            .At(Point(kEye.x, kEye.y, 0.02f))
            .MirrorX();
        addFrame(color);
        break;
    case Mask::Visor: Shell(m, {{0, -4}, {22, -11}, {90, -3}}, {{0, 13}, {90, 9}}, 0.04f, color).Glow(0.6f); break;
    case Mask::EyePatch:
        Stud(m, {-kEye.x, kEye.y}, {0.085f, 0.085f, 0.03f}, color);
        Cord(m, {{-90, -6}, {-60, -4}, {-24, 4}, {0, 20}, {30, 36}, {60, 40}}, 0.013f, color, 0.004f);
        break;
    case Mask::Bandit:
        // The first list is the lower edge and the second the upper. The band is tallest at 22
        // degrees, from -17 to 20, next to the eyes at 24, and narrows to a strip from -3 to 9
        // round the back.
        Shell(m, {{0, -5}, {22, -17}, {45, -13}, {68, -3}, {180, -3}}, {{0, 14}, {22, 20}, {45, 17}, {68, 9}, {180, 9}},
              0.009f, color);
        break;
    case Mask::Kerchief:
        Shell(m, {{0, -70}, {90, -45}, {180, -35}}, {{0, -9}, {45, -15}, {180, -24}}, 0.035f, color);
        m.Cone(0, 0.17f, 0.22f, color, 4).Scale(1, 1, 0.4f).At(0, -0.29f, 0.25f);
        for (const Vec2& spot : {Vec2(14, -22), Vec2(38, -30), Vec2(58, -24), Vec2(16, -42)})
            Stud(m, spot, {0.02f, 0.02f, 0.006f}, trim, 0.035f, 4).MirrorX();
        break;
    case Mask::Balaclava:
        // Only the openings for eyes and mouth are added, in the trim colour, since this method is
        // given no skin colour to use.
        Shell(m, {{0, -6}, {22, -16}, {44, -9}}, {{0, 13}, {22, 19}, {44, 12}}, 0.007f, trim);
        Stud(m, {0, -28}, {0.115f, 0.055f, 0.004f}, trim, -0.002f);
        break;
    case Mask::Hockey:
        Shell(m, {{0, -62}, {45, -48}, {76, -15}}, {{0, 48}, {45, 40}, {76, 18}}, 0.055f, color);
        Stud(m, kEye, {0.065f, 0.055f, 0.012f}, Palette::kInk, 0.052f).MirrorX();
        Stud(m, {0, 25}, {0.035f, 0.07f, 0.01f}, trim, 0.053f, 4);
        for (const Vec2& hole : {Vec2(7, -24), Vec2(22, -26), Vec2(10, -38)})
            Stud(m, hole, {0.018f, 0.018f, 0.008f}, Palette::kInk, 0.053f, 4).MirrorX();
        break;
    case Mask::ClownNose: m.Sphere(0.075f, color, 8).At(Point(0, -10, 0.04f)); break;
    default: break;
    }
    return m;
}

}  // namespace Quillo::Content
