/*
 * Builds a hat in head space, in the colour and trim of a Worn<Hat>. HatModel() decides the route:
 * styles that follow the skull are laid out with Cap(), Shell() and Point(), or placed straight in
 * head space, while the others go through PerchedHat(). That one works round an upright axis with
 * the opening on y = 0, and HatModel() then tilts and lifts the whole result onto the head. The
 * small helpers add a part to the caller's model and return it, so that a caller can go on to
 * bend, move or mirror it.
 */
#include "content/kit/palette.h"
#include "content/people/head.h"
#include "content/people/head_shape.h"

namespace Quillo::Content {

using namespace HeadShape;
using Palette::kGold;
using Palette::kInk;

namespace {

constexpr int kSides = 12;
/// The radius at which a hat clears the hair.
constexpr float kFit = 0.365f;

// The profile is (radius, height) from the opening up to the axis, where radius 0 closes the top.
// A height of 0.3 puts the corners at 0.135, 0.246, 0.291 and 0.3, so the side stays steep and the
// top rounds off late.
Part Crown(Model& m, float height, Color color)
{
    return m.Lathe({{kFit, 0},
                    {kFit * 0.96f, height * 0.45f},
                    {kFit * 0.72f, height * 0.82f},
                    {kFit * 0.36f, height * 0.97f},
                    {0, height}},
                   color, kSides);
}

// Both borders turn 0.06 inwards, so a band a little wider than the crown has its edges buried in
// it and looks solid without a back.
Part Band(Model& m, float radius, float height, Color color)
{
    return m.Lathe({{radius - 0.06f, -0.01f}, {radius, 0}, {radius, height}, {radius - 0.06f, height + 0.01f}}, color,
                   kSides);
}

// The inner ring of 0.25 lies inside the crown, which hides it. Only the outer edge takes the
// droop, and a negative droop lifts it: -0.02 puts that edge between 0.005 and 0.035.
Part Brim(Model& m, float radius, float droop, Color color)
{
    return m.Lathe({{0.25f, -0.01f}, {radius, -droop - 0.015f}, {radius, 0.015f - droop}, {0.25f, 0.03f}}, color,
                   kSides + 2);
}

Part Peak(Model& m, float length, Color color)
{
    // The warp lowers the sides by half the square of x, about 0.036 at x = 0.27, so the peak
    // arches over the brow.
    return m.Ellipsoid({0.27f, 0.035f, length}, color).Pitch(20).At(0, 0.025f, 0.32f).Warp([](Vec3 p) {
        return p - kUp * (p.x * p.x * 0.5f);
    });
}

void AddPeakedCap(Model& m, Color top, Color band)
{
    // The warp lifts what is in front and lowers what is behind, the more the higher it lies: at y
    // = 0.19 and z = 0.43 the rise is 0.057, and at the back the fall is the same. The opening
    // hardly moves, so the band still fits.
    m.Lathe({{kFit - 0.01f, 0.06f}, {0.43f, 0.19f}, {0.4f, 0.235f}, {0, 0.27f}}, top, kSides).Warp([](Vec3 p) {
        return p + kUp * (p.z * p.y * 0.7f);
    });
    Band(m, kFit, 0.08f, band);
    Peak(m, 0.19f, kInk);
    m.Extrude(StarOutline(0.085f, 0.048f), 0.03f, kGold).Pitch(14).At(0, 0.15f, 0.4f).Glow(0.3f);
}

void AddBrimmedHat(Model& m, float height, float topRadius, const Worn<Hat>& hat)
{
    // The last corner is 0.025 lower than the one before it, which dents the top. The callers add
    // the brim, as its width and droop differ from hat to hat.
    m.Lathe({{0.345f, 0}, {topRadius, height - 0.04f}, {topRadius - 0.045f, height}, {0, height - 0.025f}}, hat.color,
            kSides);
    Band(m, 0.355f, 0.09f, hat.trim);
}

/// The hats that sit on the head, each with its opening on y = 0.
Model PerchedHat(const Worn<Hat>& hat)
{
    const auto& [style, color, trim] = hat;
    Model m;
    switch (style) {
    case Hat::Cap:
    case Hat::BackwardsCap:
        Crown(m, 0.26f, color);
        m.Sphere(0.035f, trim, 6).At(0, 0.26f, 0);
        // Peak() has already put the peak forward of the axis, so this turn swings it round the
        // head. 165 degrees rather than 180 leaves it a little askew. The badge below stays in
        // front for both styles.
        Peak(m, 0.25f, trim).Apply(Compose({}, AngleAxis(style == Hat::Cap ? 0 : 165, kUp), kOne));
        m.Ellipsoid({0.085f, 0.055f, 0.025f}, trim, 8).Pitch(-14).At(0, 0.11f, 0.335f);
        break;
    case Hat::Beanie:
        Crown(m, 0.33f, color);
        Band(m, kFit + 0.025f, 0.1f, trim);
        break;
    case Hat::FlatCap:
        Crown(m, 0.23f, color).Lean(0, 0.05f);
        m.Ellipsoid({0.33f, 0.085f, 0.3f}, color).Pitch(10).At(0, 0.12f, 0.14f);
        Peak(m, 0.18f, color.Shaded(0.8f));
        break;
    case Hat::Fedora:
        AddBrimmedHat(m, 0.3f, 0.28f, hat);
        Brim(m, 0.52f, -0.02f, color);
        break;
    case Hat::TopHat:
        AddBrimmedHat(m, 0.52f, 0.35f, hat);
        Brim(m, 0.49f, -0.02f, color);
        break;
    case Hat::Cowboy:
        AddBrimmedHat(m, 0.34f, 0.25f, hat);
        // The cube of |x| leaves the middle nearly flat and curls up both sides: 0.024 at x = 0.3,
        // but 0.19 at 0.6. The brim is also narrowed from front to back.
        Brim(m, 0.6f, 0, color).Warp([](Vec3 p) {
            return Vec3(p.x, p.y + std::pow(std::abs(p.x), 3.0f) * 0.9f, p.z * 0.88f);
        });
        break;
    case Hat::Bucket:
        AddBrimmedHat(m, 0.25f, 0.31f, hat);
        Brim(m, 0.47f, 0.06f, color);
        break;
    case Hat::SunHat:
        Crown(m, 0.26f, color);
        Band(m, kFit + 0.01f, 0.08f, trim);
        Brim(m, 0.6f, 0.03f, color);
        break;
    case Hat::Beret:
        m.Ellipsoid({0.42f, 0.15f, 0.39f}, color, kSides).Roll(-10).At(0.05f, 0.12f, 0);
        Band(m, kFit - 0.01f, 0.05f, color.Shaded(0.7f));
        break;
    case Hat::Police: AddPeakedCap(m, color, kInk); break;
    case Hat::Captain: AddPeakedCap(m, color, trim); break;
    case Hat::HardHat:
        Crown(m, 0.3f, color);
        Brim(m, 0.42f, 0, color).Move({0, 0, 0.04f});
        // The ridge rises to 0.34, so it stands 0.04 proud of the crown.
        m.Dome({0.07f, 0.34f, 0.38f}, color.Shaded(1.08f));
        break;
    case Hat::Chef:
        Band(m, kFit - 0.01f, 0.22f, color);
        // Each ball is wider than its distance from the axis, 0.21 against 0.19, so the ring
        // closes over the middle and leaves no hole.
        m.Sphere(0.21f, color, 8).At(0, 0.33f, 0.19f).Ring(5);
        break;
    case Hat::Crown:
        // The colours change places here: `trim` is the lining, and `color` is the band with its
        // points.
        Crown(m, 0.25f, trim);
        Band(m, kFit + 0.015f, 0.1f, color).Glow(0.2f);
        m.Cone(0.11f, 0.01f, 0.2f, color, 4).Scale(1.3f, 1, 0.4f).Pitch(10).At(0, 0.19f, kFit).Glow(0.2f).Ring(7);
        m.Sphere(0.045f, Palette::kDanger, 6).At(0, 0.06f, kFit + 0.01f);
        break;
    case Hat::Pirate:
        Crown(m, 0.25f, color);
        // A flat outline, bowed round the front of the head: the warp pushes it 0.35 forward in
        // the middle, but only 0.13 at the tips, where x is 0.56.
        m.Extrude({{-0.56f, 0},
                   {0.56f, 0},
                   {0.5f, 0.14f},
                   {0.28f, 0.22f},
                   {0.14f, 0.37f},
                   {-0.14f, 0.37f},
                   {-0.28f, 0.22f},
                   {-0.5f, 0.14f}},
                  0.08f, color, 0.02f)
            .Warp([](Vec3 p) { return p + kForward * (0.35f - p.x * p.x * 0.7f); });
        m.Sphere(0.07f, trim, 6).At(0, 0.22f, 0.37f);
        // The bar is centred on x = 0, so its mirror image crosses it.
        m.Block({0.24f, 0.03f, 0.03f}, trim).Roll(24).At(0, 0.11f, 0.39f).MirrorX();
        break;
    case Hat::Viking:
        Crown(m, 0.3f, color);
        Band(m, kFit + 0.02f, 0.07f, color.Shaded(0.75f));
        // Each horn is two cones. The upper one starts at radius 0.075, wider than the 0.065 at
        // which the lower one ends, and so covers the bend.
        m.Cone(0.095f, 0.065f, 0.22f, trim, 6).Roll(-66).At(0.39f, 0.16f, 0).MirrorX();
        m.Cone(0.075f, 0, 0.26f, trim, 6).Roll(-10).At(0.495f, 0.3f, 0).MirrorX();
        break;
    case Hat::Santa:
    case Hat::Wizard:
        // The cube of the height bends only the upper part: 0.05 at y = 0.36, and 0.26 at the tip.
        // The bobble below is placed by hand at that bent tip, so a change to the profile or the
        // warp must move it too.
        m.Lathe({{kFit, 0}, {0.3f, 0.17f}, {0.17f, 0.36f}, {0.08f, 0.52f}, {0, 0.64f}}, color, kSides).Warp([](Vec3 p) {
            return p + kRight * (p.y * p.y * p.y);
        });
        Band(m, kFit + 0.03f, 0.1f, trim);
        style == Hat::Santa ? m.Sphere(0.085f, trim, 8).At(0.25f, 0.62f, 0) : Brim(m, 0.56f, 0.02f, color);
        break;
    // A style without a case in either switch ends here and gives an empty model.
    default: break;
    }
    return m;
}

}  // namespace

Model HatModel(const Worn<Hat>& hat)
{
    const auto& [style, color, trim] = hat;
    // Elevations between corners are interpolated, so the edge is at 23 degrees at yaw 45.
    const Edge brow = {{0, 30}, {90, 16}, {180, -2}};
    Model m;
    switch (style) {
    case Hat::Bandana:
        Cap(m, brow, 0.045f, color);
        m.Ellipsoid({0.05f, 0.13f, 0.035f}, color, 6).Turn(25, 0, 28).At(0.06f, -0.06f, -0.38f).MirrorX();
        // The spots are all on one side, and the mirror makes five into ten. Their lift of 0.042
        // sinks them 0.003 into the cloth at 0.045, which hides their rims.
        for (const Vec2& spot : {Vec2(16, 42), Vec2(55, 38), Vec2(40, 66), Vec2(105, 40), Vec2(150, 50)})
            Stud(m, spot, {0.03f, 0.03f, 0.008f}, trim, 0.042f, 4).MirrorX();
        break;
    case Hat::Headband: Shell(m, brow, {{0, 44}, {90, 30}, {180, 13}}, 0.06f, color); break;
    case Hat::Hood:
    case Hat::Helmet:
        // The steep drop between yaw 45 and 67.5 frames the face. Shell() samples a closed edge
        // every 22.5 degrees, and these corners fall on its columns; a corner between two columns
        // would be cut off.
        Cap(m, {{0, 34}, {45, 27}, {67.5f, -45}, {90, -62}, {180, -62}}, 0.08f, color).ShadeFoot(0.2f, 0.4f);
        if (style == Hat::Helmet)
            Shell(m, {{0, 30}, {70, 18}}, {{0, 56}, {70, 36}}, 0.115f, trim);
        break;
    case Hat::Headphones:
        // The tube ends at elevation 90, on the middle plane, so the mirrored half meets it there.
        m.Tube({Point(90, 0, 0.07f), Point(90, 35, 0.08f), Point(90, 65, 0.09f), Point(90, 90, 0.09f)}, 0.035f, trim, 5)
            .MirrorX();
        m.Cylinder(0.13f, 0.12f, color, 8).Roll(90).At(Point(90, -5, 0.05f)).MirrorX();
        break;
    case Hat::BunnyEars:
        m.Ellipsoid({0.09f, 0.27f, 0.05f}, color, 8).Roll(-12).At(0.17f, 0.53f, 0).MirrorX();
        // Set 0.035 forward with a depth of 0.03, the lining reaches 0.065 and shows in front of
        // the ear, which ends at 0.05.
        m.Ellipsoid({0.05f, 0.18f, 0.03f}, trim, 6).Roll(-12).At(0.17f, 0.54f, 0.035f).MirrorX();
        break;
    default:
        // Pushed back, so that a brim leaves the eyes in view of a camera that looks down.
        m.Add(PerchedHat(hat)).Scale(1, 1, 0.94f).Pitch(-15).At(0, 0.125f, -0.025f);
        break;
    }
    return m;
}

}  // namespace Quillo::Content
