/*
 * Models the four collectibles from simple shapes and hands them out as cached meshes. A
 * collectible's type is the index into both a table of builder functions and a table of finished
 * meshes. The first request for a type builds its mesh, and later ones share it. CollectibleLook
 * wraps that lookup in a template.
 */
#include "content/items/collectibles.h"

#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "engine/render/mesh_renderer.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

Model SprayCan()
{
    constexpr Color kPaint = Color::Hex(0xFF8A2B);
    Model model;
    model.Cylinder(0.22f, 0.66f, kPaint, 12).At(0, -0.12f, 0);
    // The label's radius is 0.008 more than the can's, so it covers the paint.
    model.Cylinder(0.228f, 0.16f, kCard, 12, kNoBevel).At(0, -0.06f, 0);
    model.Capsule({0, -0.24f, 0.205f}, {0, -0.1f, 0.205f}, 0.035f, kCard, 6).Ring(5);
    model.Dome({0.21f, 0.16f, 0.21f}, kSteel, 12).At(0, 0.21f, 0);
    model.Cylinder(0.07f, 0.13f, kWhite, 8).At(0, 0.41f, 0);
    // Tilted last, so that the parts above can be placed on an upright can.
    model.Whole().Roll(-12);
    return model;
}

Model ToyCab()
{
    Model model;
    model.Box({0.95f, 0.26f, 0.5f}, kGold, 0.07f).At(0, -0.1f, 0);
    model.Box({0.56f, 0.2f, 0.44f}, kGlass, 0.03f).Taper(0.75f, 0.85f).At(-0.04f, 0.11f, 0);
    model.Box({0.46f, 0.06f, 0.41f}, kGold).At(-0.04f, 0.22f, 0);
    model.Box({0.1f, 0.09f, 0.22f}, kWhite).At(-0.04f, 0.29f, 0);
    model.Block({0.06f, 0.06f, 0.51f}, kInk).At(-0.24f, -0.07f, 0).Repeat(5, {0.12f, 0, 0});
    model.Cylinder(0.13f, 0.1f, kRubber).Pitch(90).At(0.28f, -0.24f, 0.23f).MirrorX().MirrorZ();
    // One long axle of 0.58 reaches 0.01 beyond the outer side of both wheels, where its ends show
    // as hubcaps.
    model.Cylinder(0.06f, 0.58f, kWhite, 8, kNoBevel).Pitch(90).At(0.28f, -0.24f, 0).MirrorX();
    model.Sphere(0.055f, kWhite, 6).At(0.46f, -0.08f, 0.14f).MirrorZ();
    return model;
}

Model Die()
{
    constexpr float kSide = 0.62f;
    // Ordered by pips, so that opposite faces add up to 7: 1 and 6, 2 and 5, 3 and 4.
    const Vec3 faces[] = {-kUp, kRight, kForward, -kForward, -kRight, kUp};
    const Vec2 pairs[] = {{1, 1}, {1, -1}, {1, 0}};

    Model model;
    model.Box(Vec3(kSide), kDanger, 0.07f);
    for (int pips = 1; pips <= 6; ++pips) {
        Model face;
        if (pips % 2 == 1)
            face.Disc(0.06f, kWhite, 8);
        // Each pair is a pip and its twin across the centre, and odd faces add a middle pip. Five
        // is 1 + 2 pairs; six is 3 pairs.
        for (const Vec2& pair : std::span(pairs, pips / 2))
            face.Disc(0.06f, kWhite, 8).At(pair.x * 0.15f, 0, pair.y * 0.15f).Ring(2);
        model.Add(face).Along(faces[pips - 1]).At(faces[pips - 1] * (kSide / 2 + 0.004f));
    }
    model.Whole().Turn(25, 30, 25);
    return model;
}

Model Seashell()
{
    constexpr Vec3 kHinge{0, -0.32f, 0};
    Model model;
    // Seven ribs fan out from -51 to 51 degrees. Each is centred its own half-length from the
    // hinge, so they all start there.
    for (int rib = -3; rib <= 3; ++rib) {
        const float angle = Radians(float(rib) * 17);
        const float length = 0.37f - 0.015f * float(std::abs(rib));
        const Vec3 along(std::sin(angle), std::cos(angle), 0);
        model.Ellipsoid({0.11f, length, 0.1f}, kLasVagosWalls[1].Shaded(rib % 2 == 0 ? 1 : 0.85f), 8)
            .Along(along)
            .At(kHinge + along * length);
    }
    model.Box({0.36f, 0.14f, 0.13f}, kMiamiVisityWalls[0]).At(kHinge);
    model.Sphere(0.11f, kWhite).At(0, -0.18f, 0.1f).MirrorZ();
    return model;
}

}  // namespace

MeshRef CollectibleMesh(CollectibleType type)
{
    // Must follow the order of CollectibleType, whose value is the index.
    constexpr std::array kModels{SprayCan, ToyCab, Die, Seashell};
    static std::array<MeshRef, kModels.size()> meshes;
    // at() throws for a type outside the table, before the unchecked index below is reached.
    MeshRef& mesh = meshes.at(size_t(type));
    if (!mesh) {
        Model model = kModels[size_t(type)]();
        model.Whole().Glow(0.3f);
        mesh = MakeMesh(model.Build());
    }
    return mesh;
}

Template<> CollectibleLook(CollectibleType type)
{
    return {"Collectible", [type](Object& root) { root.Add<MeshRenderer>(CollectibleMesh(type)); }};
}

}  // namespace Quillo::Content
