/*
 * Builds hair in up to three layers: a cap over the scalp, a shape on top of the head, and lengths
 * that hang down. The hat decides which are used: one that covers the crown reduces the cap to a
 * low band and drops the top shape, while the lengths stay. The pieces are shaded together once
 * all are in place.
 */
#include "content/people/head.h"
#include "content/people/head_shape.h"

namespace Quillo::Content {

using namespace HeadShape;

namespace {

// Hairlines. The short ones dip into a sideburn and rise over the ear.
const Edge kCropped = {{0, 38}, {45, 36}, {67.5f, -4}, {90, 10}, {112.5f, -12}, {135, -34}, {180, -40}};
// This edge drops steeply between 45 and 67.5 degrees, from 24 to -30, so the hair frames the face
// and covers the ears.
const Edge kFringe = {{0, 36}, {22.5f, 30}, {45, 24}, {67.5f, -30}, {90, -38}, {180, -45}};
const Edge kParted = {{0, 48}, {22.5f, 36}, {45, 24}, {67.5f, 2}, {90, 6}, {112.5f, -20}, {180, -38}};

bool CoversCrown(Hat hat)
{
    // These few leave the top of the head in view. A hat added to the enumeration counts as
    // covering unless it is named here.
    return hat != Hat::None && hat != Hat::Headband && hat != Hat::Headphones && hat != Hat::BunnyEars;
}

void AddScalp(Model& m, Hair style, Color color, bool covered)
{
    const auto addCap = [&](const Edge& edge, float lift) {
        const Edge underHat = {{0, 40}, {45, 38}, {90, 26}, {180, 12}};
        // Under a hat the hair ends at a second, upper edge and keeps one small lift whatever the
        // style, so that it does not poke through. Cropped hair then shows as a strip of 2 degrees
        // at the front, 38 to 40, and of 52 at the back, -40 to 12.
        covered ? Shell(m, edge, underHat, 0.028f, color) : Cap(m, edge, lift, color);
    };
    switch (style) {
    case Hair::Bald: break;
    case Hair::Balding:
        // Both edges are equal at 0 and 45 degrees, so the ring has no height over the forehead
        // and opens towards the sides and back. The cut removes what is left in front of z 0.17.
        Shell(m, kCropped, {{0, 38}, {45, 36}, {67.5f, 24}, {180, 16}}, 0.035f, color).Cut([](Vec3 p) {
            return p.z > 0.17f;
        });
        break;
    case Hair::Buzz:
    case Hair::Mohawk: addCap(kCropped, 0.022f); break;
    case Hair::Bob:
    case Hair::Long:
    case Hair::Dreadlocks: addCap(kFringe, 0.06f); break;
    case Hair::Ponytail:
    case Hair::Bun:
    case Hair::Pigtails: addCap(kParted, 0.04f); break;
    default: addCap(kCropped, 0.04f); break;
    }
}

/// What stands on top of the head, where a hat would be.
void AddCrown(Model& m, Hair style, Color color)
{
    switch (style) {
    case Hair::Short:
        m.Ellipsoid({0.19f, 0.085f, 0.12f}, color, 8).Roll(-16).At(Point(18, 47, 0.02f));
        m.Ellipsoid({0.12f, 0.07f, 0.11f}, color, 8).Roll(28).At(Point(-40, 45, 0.015f));
        break;
    case Hair::Quiff: m.Ellipsoid({0.26f, 0.12f, 0.25f}, color).Pitch(-10).At(0, 0.3f, 0.12f); break;
    case Hair::Slick:
        for (const float x : {-0.15f, 0.0f, 0.15f})
            m.Ellipsoid({0.1f, 0.08f, 0.27f}, color, 8).Pitch(-6).At(x, 0.3f - std::abs(x) * 0.25f, -0.01f);
        break;
    case Hair::Spiky:
        for (const Vec2& place :
             {Vec2(18, 48), Vec2(62, 46), Vec2(40, 72), Vec2(110, 48), Vec2(155, 44), Vec2(140, 70)})
            m.Cone(0.1f, 0, 0.22f, color, 5)
                .NoBottom()
                .Along(Point(place.x, place.y) + kUp * 0.2f)
                .At(Point(place.x, place.y, 0.1f))
                .MirrorX();
        break;
    case Hair::Mohawk:
        // Elevations past 90 go over the top and down the back. The pitch follows them, from 42
        // degrees forward at 48 to 62 back at 152, so the spikes fan out.
        for (const float elevation : {48.0f, 74.0f, 100.0f, 126.0f, 152.0f})
            m.Cone(0.11f, 0.015f, 0.26f, color, 6)
                .Scale(0.55f, 1, 1)
                .Pitch(90 - elevation)
                .At(Point(0, elevation, 0.11f));
        break;
    case Hair::FlatTop: m.RoundedBox({0.56f, 0.26f, 0.52f}, 0.17f, color).Taper(1.08f, 1.08f).At(0, 0.33f, 0); break;
    case Hair::Afro: m.Ellipsoid({0.47f, 0.38f, 0.42f}, color, 14).At(0, 0.25f, -0.13f); break;
    case Hair::Curls:
        for (const Vec2& place :
             {Vec2(20, 46), Vec2(66, 34), Vec2(112, 22), Vec2(157, 18), Vec2(60, 68), Vec2(140, 56)})
            Stud(m, place, {0.14f, 0.14f, 0.13f}, color).MirrorX();
        break;
    case Hair::Bun: m.Sphere(0.15f, color, 8).At(Point(180, 62, 0.14f)); break;
    // The remaining styles have no shape of their own on top, so there the scalp's cap is all that
    // shows.
    default: break;
    }
}

/// What hangs below a hat.
void AddLengths(Model& m, const Worn<Hair>& hair)
{
    const Color color = hair.color;
    switch (hair.style) {
    case Hair::Long:
        m.Ellipsoid({0.33f, 0.34f, 0.17f}, color).At(0, -0.19f, -0.2f);
        m.Ellipsoid({0.085f, 0.22f, 0.11f}, color, 8).At(0.31f, -0.16f, 0.03f).MirrorX();
        break;
    case Hair::Ponytail:
        // The trim colours the hair tie, here and for the pigtails.
        m.Sphere(0.065f, hair.trim, 6).At(0, 0.13f, -0.35f);
        m.Ellipsoid({0.11f, 0.25f, 0.11f}, color, 8).Pitch(18).At(0, -0.06f, -0.46f);
        break;
    case Hair::Pigtails:
        m.Sphere(0.06f, hair.trim, 6).At(0.35f, 0.11f, -0.08f).MirrorX();
        m.Ellipsoid({0.1f, 0.19f, 0.1f}, color, 8).Roll(22).At(0.45f, -0.03f, -0.09f).MirrorX();
        break;
    case Hair::Dreadlocks:
        // Four locks a side are mirrored into eight. Each starts on the scalp, swings outwards and
        // then falls 0.29 straight down; the first is at 62 degrees, which leaves the face free.
        for (const float yaw : {62.0f, 95.0f, 128.0f, 162.0f})
            m.Tube({Point(yaw, 32, 0.03f), Point(yaw, 0, 0.085f), Point(yaw, 0, 0.1f) - kUp * 0.29f}, 0.055f, color, 5)
                .MirrorX();
        break;
    default: break;
    }
}

}  // namespace

Model HairModel(const Worn<Hair>& hair, Hat hat)
{
    Model m;
    // A hood or a helmet hides the hair completely, lengths included.
    if (hat == Hat::Hood || hat == Hat::Helmet)
        return m;
    AddScalp(m, hair.style, hair.color, CoversCrown(hat));
    if (!CoversCrown(hat))
        AddCrown(m, hair.style, hair.color);
    AddLengths(m, hair);
    // This has to come after the last piece, so that the shading runs over the hair as one shape.
    m.Whole().ShadeFoot(0.22f, 0.5f);
    return m;
}

}  // namespace Quillo::Content
