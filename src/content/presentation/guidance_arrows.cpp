#include "content/presentation/guidance_arrows.h"

#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "engine/animation/constraints.h"
#include "engine/motion/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "game/ui/arrows/indicator_arrow_3d.h"
#include "game/ui/arrows/tile_arrow_indicator.h"
#include "game/ui/displays/transform_tween_anim.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kRideHeight = 0.15f;  ///< Units over the carrier's feet.
constexpr float kReach = 1.9f;        ///< Units from the carrier to the chevron.
constexpr float kMarkerHeight = 2.9f;
constexpr float kMarkerBob = 0.25f;
/// Degrees by which a marker's arrow leans back, so that it faces the game camera and reads whole.
constexpr float kFacingTilt = 50;
constexpr float kRingLift = 0.04f;    ///< Over the ground, clear of its pattern.
constexpr float kMarkerRing = 0.75f;  ///< Radii of the rings, in units.
constexpr float kTileRing = 1.0f;

/// Flat on the ground, its tip along +z.
MeshRef ChevronMesh()
{
    const Outline chevron{{0, 0.95f}, {0.85f, 0}, {0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {-0.85f, 0}};
    Model arrow;
    arrow.Prism(chevron, 0.08f, kInk).Scale(1.5f, 1, 1.5f).At(0, 0, -0.12f);
    arrow.Prism(chevron, 0.14f, kGold).Scale(1.25f, 1, 1.25f).At(0, 0.03f, 0).Glow(0.55f);
    return MakeMesh(arrow.Build());
}

/// A bold arrow that points down, its tip on the origin, inked all round and leaning back to face the camera.
MeshRef DownArrowMesh(float size)
{
    const Outline face{{0, 0},          {0.6f, 0.62f},   {0.24f, 0.62f}, {0.24f, 1.25f},
                       {-0.24f, 1.25f}, {-0.24f, 0.62f}, {-0.6f, 0.62f}};
    const Outline rim{{0, -0.17f},     {0.82f, 0.7f},  {0.37f, 0.7f}, {0.37f, 1.38f},
                      {-0.37f, 1.38f}, {-0.37f, 0.7f}, {-0.82f, 0.7f}};
    Model arrow;
    arrow.Extrude(rim, 0.12f, kInk).At(0, 0, 0.1f);
    arrow.Extrude(face, 0.2f, kGold, 0.04f).Gradient(Color::Hex(0xFFB020), Color::Hex(0xFFE27A)).Glow(0.5f);
    arrow.Whole().Scale(size).Pitch(kFacingTilt);
    return MakeMesh(arrow.Build());
}

/// Bobs up and down for ever.
class Bob final : public Component {
public:
    float m_height = kMarkerBob;

private:
    void OnStart() override
    {
        const float rest = GetTransform().LocalPosition().y;
        Tweens::LocalMove(&GetTransform(), Axis::Y, rest + m_height, 0.5f)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, Loop::Yoyo);
    }
};

/// Swells a little and back, for ever.
class Pulse final : public Component {
private:
    void OnStart() override
    {
        Tweens::Scale(&GetTransform(), GetTransform().LocalScale() * 1.12f, 0.6f)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, Loop::Yoyo);
    }
};

/// A soft gold ring that lies round the goal on the ground.
MeshRef GroundRingMesh(float radius)
{
    Model ring;
    ring.Disc(radius, kGold.WithAlpha(0.22f), 24);
    ring.Torus(radius, 0.07f, kGold, 24, 4).At(0, 0.02f, 0).Glow(0.6f);
    ring.Torus(radius * 0.62f, 0.04f, kGold.WithAlpha(0.7f), 20, 3).At(0, 0.02f, 0).Glow(0.4f);
    return MakeMesh(ring.Build());
}

void AddGroundRing(Object& parent, float radius)
{
    static const MeshRef ring = GroundRingMesh(1);
    Object& spot = parent.AddChild("Ring", {0, kRingLift, 0});
    spot.SetLocalScale(radius);
    auto& renderer = spot.Add<MeshRenderer>(ring);
    renderer.m_castsShadow = false;
    renderer.m_material = {.shader = "unlit", .blend = Blend::Alpha, .isTwoSided = true};
    spot.Add<Pulse>();
}

void BuildGuidanceArrow(Object& root)
{
    static const MeshRef chevron = ChevronMesh();
    static const MeshRef marker = DownArrowMesh(0.8f);
    auto& arrow = root.Add<IndicatorArrow3D>();
    auto& attachment = root.Add<PositionConstraint>();
    attachment.m_positionOffset = {0, kRideHeight, 0};
    attachment.SetEnabled(false);
    arrow.m_attachment = attachment;

    // The scale animations sit below the arrow, which must go on looking while it is hidden.
    Object& around = root.AddChild("Around");
    around.AddChild("Chevron", {0, 0, kReach}).Add<MeshRenderer>(chevron).m_castsShadow = false;
    arrow.m_transformTweenAnim = around.Add<TransformTweenAnim>();

    // The marker is turned about to face back along the view; its arrow turns once more to face the camera.
    Object& drop = root.AddChild("Marker");
    AddGroundRing(drop, kMarkerRing);
    Object& tip = drop.AddChild("Arrow", {0, kMarkerHeight, 0}, {0, 180, 0});
    tip.Add<Bob>();
    tip.Add<MeshRenderer>(marker).m_castsShadow = false;
    arrow.m_arrowInFOV = drop;
    arrow.inFOVArrowObjTween = drop.Add<TransformTweenAnim>();
}

void BuildTileArrow(Object& root)
{
    static const MeshRef mesh = DownArrowMesh(1.0f);
    auto& indicator = root.Add<TileArrowIndicator>();
    Object& shown = root.AddChild("Shown");
    indicator.m_transformTweenAnim = shown.Add<TransformTweenAnim>();
    AddGroundRing(shown, kTileRing);
    Object& model = shown.AddChild("Arrow", {0, TileArrowIndicator::kLowHeight, 0});
    model.Add<MeshRenderer>(mesh).m_castsShadow = false;
    indicator.m_modelGO = model;
}

}  // namespace

Template<> GuidanceArrow() { return {"GuidanceArrow", BuildGuidanceArrow}; }

Template<TileArrowIndicator> TileArrow() { return {"TileArrow", BuildTileArrow}; }

}  // namespace Quillo::Content
