/*
 * Turns a mesh, its material and its object's pose into draw items. Submit tests the world bounds
 * against the view and the shadow map, then adds one item, and a flat blob of shadow when the list
 * has no shadow map. Skinned meshes go the same way and differ through two virtual methods: Reach
 * widens the bounds for poses, and Bones supplies the matrices. The world bounds are cached and
 * worked out again only when something they came from has changed.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

constexpr float kSmallestOccluder = 2;  // Corner to corner. Loot and litter hide no one.
constexpr float kBlobLift = 0.04f;      // Clears the markings on the ground.

const Material kBlobShadow{
    .shader = "blob_shadow", .color = Color::Hex(0x1F2A66, 0.38f), .blend = Blend::Alpha, .order = -2};

// The ray is in the box while it is between both planes of all three axes, so the last entry may
// not come after the first exit. Entries of 2, -1 and -3 with exits of 5, 4 and 6 give 2 <= 4, a
// hit. The 0 rules out boxes behind the origin.
bool Crosses(const Ray& ray, const Bounds& bounds)
{
    const Vec3 toMin = (bounds.min - ray.origin) / ray.direction;
    const Vec3 toMax = (bounds.max - ray.origin) / ray.direction;
    const Vec3 entries = glm::min(toMin, toMax);
    const Vec3 exits = glm::max(toMin, toMax);
    return std::max({0.0f, entries.x, entries.y, entries.z}) <= std::min({exits.x, exits.y, exits.z});
}

bool MayHideFocus(const Transform& occluder, const Bounds& bounds, const View& view)
{
    const Environment& environment = Environment::Current();
    if (!environment.focus || Length(bounds.Size()) < kSmallestOccluder)
        return false;
    const Vec3 feet = environment.focus->Position();
    const Vec3 waist = feet + kUp * 0.6f;
    const Vec3 margin(environment.focusRadius);
    // Growing the box by the focus radius lets one thin ray stand for the width of the figure.
    // What does not rise above the waist hides too little to count, and the focus's own parts must
    // not dither for hiding it.
    return bounds.max.y > waist.y && Crosses({waist, view.ToEye(waist)}, {bounds.min - margin, bounds.max + margin}) &&
           !occluder.IsWithin(*environment.focus);
}

// Multiplying by worldToFigure takes the figure's own placement out again: for an unrotated,
// unscaled figure at x = 10, a mesh at x = 12 lands at x = 2. An inactive child is skipped with
// everything below it.
void GrowByModelledMeshes(const Object& object, const Mat4& worldToFigure, Bounds& bounds)
{
    object.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (renderer.IsLive() && renderer.m_mesh && !renderer.m_mesh->GetBounds().IsEmpty())
            bounds.Grow(
                renderer.m_mesh->GetBounds().Transformed(worldToFigure * renderer.GetTransform().LocalToWorld()));
    });
    for (const Object* child : object.Children()) {
        if (child->IsActive())
            GrowByModelledMeshes(*child, worldToFigure, bounds);
    }
}

}  // namespace

Bounds ModelledBounds(const Transform& figure)
{
    Bounds bounds;
    GrowByModelledMeshes(figure.GetObject(), glm::inverse(figure.LocalToWorld()), bounds);
    return bounds;
}

MeshRenderer::MeshRenderer(MeshRef mesh, Material material) : m_mesh(std::move(mesh)), m_material(std::move(material))
{
}

const Bounds& MeshRenderer::WorldBounds() const
{
    // A newly made mesh is at version 1, so the version alone would miss a swap of one mesh for
    // another; the lifetime tells them apart.
    const BoundsSource source =
        m_mesh ? BoundsSource{m_mesh->GetLifetime(), m_mesh->Version(), GetTransform().PoseVersion(), Reach()}
               : BoundsSource{};
    if (source != m_boundsSource) {
        m_boundsSource = source;
        m_worldBounds = {};
        if (m_mesh && !m_mesh->GetBounds().IsEmpty()) {
            // The reach is in local units, so it is added before the transform and scales with the
            // object.
            const Bounds local{m_mesh->GetBounds().min - source.reach, m_mesh->GetBounds().max + source.reach};
            m_worldBounds = local.Transformed(GetTransform().LocalToWorld());
        }
    }
    return m_worldBounds;
}

void MeshRenderer::Submit(DrawList& list)
{
    const Bounds& bounds = WorldBounds();
    const bool isSeen = list.GetView().Sees(bounds);
    // This does not depend on isSeen, since a caster outside the view can still throw its shadow
    // into it.
    const bool castsShadow =
        m_castsShadow && m_material.blend == Blend::Opaque && list.Shadows() && list.Shadows()->Catches(bounds);
    if (!(isSeen || castsShadow) || bounds.min == bounds.max)
        return;

    list.Add({.mesh = m_mesh.get(),
              .material = &m_material,
              .localToWorld = GetTransform().LocalToWorld(),
              .bounds = bounds,
              .bones = Bones(),
              .blendWeights = m_blendWeights,
              .rimLight = m_rimLight,
              .dithers = isSeen && m_yieldsToFocus && MayHideFocus(GetTransform(), bounds, list.GetView()),
              .isSeen = isSeen,
              .castsShadow = castsShadow});
    // Without a shadow map castsShadow is false, so only a mesh that is seen gets this far.
    if (m_castsShadow && m_blobShadowRadius > 0 && !list.Shadows())
        SubmitBlobShadow(list);
}

void MeshRenderer::SubmitBlobShadow(DrawList& list) const
{
    const Vec3 center = GetTransform().Position() + kUp * kBlobLift;
    // The sign is dropped for mirrored objects: a radius of 0.65 at an x scale of -2 gives 1.3.
    const float radius = m_blobShadowRadius * std::abs(GetTransform().WorldScale().x);
    const Vec3 corner(radius, 0, radius);
    AddQuad(list.Sketch(kBlobShadow, {center - corner, center + corner}), center, kRight * radius, kForward * radius,
            kWhite);
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshRef mesh, Material material)
    : MeshRenderer(std::move(mesh), std::move(material))
{
    m_rimLight = 0.7f;
    m_blobShadowRadius = 0.65f;
    m_yieldsToFocus = false;
}

std::span<const Mat4> SkinnedMeshRenderer::Bones() const
{
    // Submit calls this only after its visibility test, so a figure that is culled is not posed.
    return m_skin && !m_mesh->Data().skin.empty() ? m_skin->SkinMatrices() : std::span<const Mat4>();
}

}  // namespace Quillo
