/*
 * Builds the cone, crate and ball that lie about a world, each from one row of kLooseProps.
 * BuildLooseProp looks up the map line's first word in that table, then gives the site's object
 * the row's mesh, a fitting collider, a body with its mass and an InteractableElement that refers
 * to both. Each mesh is built on its first use and shared by later props of its kind.
 */
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/worlds/feature.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/props/interactable_element.h"
#include "game/core/layers.h"

namespace Quillo::Content {
namespace {

using namespace Palette;
using Kind = InteractableElement::InteractableType;

constexpr Color kOrange = Color::Hex(0xFF8438);

struct LooseProp {
    std::string_view name;
    MeshRef (*mesh)();
    float mass;  ///< Kilograms.
    Kind kind;
    bool floats;
    Vec3 size;  ///< Of its box; a ball's x is its diameter.
};

MeshRef ConeMesh()
{
    static const MeshRef mesh = [] {
        Model cone;
        cone.Block({0.42f, 0.08f, 0.42f}, kOrange).At(0, -0.3f, 0);
        cone.Cone(0.17f, 0.04f, 0.56f, kOrange, 8).On(0, -0.26f, 0).NoBottom();
        cone.Lathe({{0.13f, -0.05f}, {0.1f, 0.08f}}, kCard, 8);
        return MakeMesh(cone.Build());
    }();
    return mesh;
}

MeshRef CrateMesh()
{
    static const MeshRef mesh = [] {
        Model crate;
        crate.Box(Vec3(0.6f), kWood, 0.04f);
        // Each layer lies 0.004 further out than the one below, from the box's face at 0.3 to
        // 0.304 and 0.308, so that the surfaces do not flicker through each other.
        crate.Panel({0.44f, 0.44f}, kWood.Shaded(0.78f)).At(0, 0, -0.304f).MirrorZ();
        crate.Panel({0.62f, 0.09f}, kWood).Roll(45).At(0, 0, -0.308f).MirrorZ();
        crate.Quad({0.5f, 0.03f}, kDarkWood).At(0, 0.304f, -0.1f).MirrorZ();
        return MakeMesh(crate.Build());
    }();
    return mesh;
}

MeshRef BallMesh()
{
    static const MeshRef mesh = [] {
        Model ball;
        ball.Sphere(0.3f, kCard, 12).PaintFaces([](Vec3 p) { return std::abs(p.y) < 0.13f ? kDanger : kCard; });
        return MakeMesh(ball.Build());
    }();
    return mesh;
}

constexpr LooseProp kLooseProps[] = {
    {"Cone", ConeMesh, 2, Kind::Other, false, {0.42f, 0.64f, 0.42f}},
    {"Crate", CrateMesh, 6, Kind::Other, true, Vec3(0.6f)},
    {"Ball", BallMesh, 0.5f, Kind::Ballon, true, Vec3(0.6f)},
};

/// `loose Cone`, `loose Crate` or `loose Ball`: something that the player can kick, into the water too.
void BuildLooseProp(const FeatureSite& site)
{
    // Follows the table's order, because OneOf's result serves as the row's index. A new row needs
    // its name here too, or the map cannot ask for it.
    constexpr std::array kNames{kLooseProps[0].name, kLooseProps[1].name, kLooseProps[2].name};
    const LooseProp& design = kLooseProps[size_t(site.line.OneOf(0, kNames))];
    Object& object = site.object;
    object.SetLayer(Layers::kProp);
    // The collider is centred on the object, so half the height brings its underside to the
    // ground: 0.3 for the crate.
    object.SetLocalPosition(object.LocalPosition() + kUp * (design.size.y / 2));
    object.Add<MeshRenderer>(design.mesh());
    // The cast to the base class gives both branches a common type, without which the conditional
    // would not compile.
    Collider& collider = design.kind == Kind::Ballon
                             ? static_cast<Collider&>(object.Add<SphereCollider>(design.size.x / 2))
                             : object.Add<BoxCollider>(design.size);
    collider.m_bounce = design.kind == Kind::Ballon ? 0.6f : 0.1f;
    auto& body = object.Add<Body>();
    body.m_mass = design.mass;
    body.m_angularDrag = 0.5f;

    auto& element = object.Add<InteractableElement>();
    element.m_interactableType = design.kind;
    element.m_floatOnWater = design.floats;
    element.m_rigidbody = body;
    element.m_collider = &collider;
    element.InitLinkedTile(site.tile);
}

const Feature kLoose("loose", BuildLooseProp);

}  // namespace
}  // namespace Quillo::Content
