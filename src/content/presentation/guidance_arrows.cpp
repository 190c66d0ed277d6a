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

/// Flat on the ground, its tip along +z.
MeshRef ChevronMesh()
{
    const Outline chevron{{0, 0.95f}, {0.85f, 0}, {0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {-0.85f, 0}};
    Model arrow;
    arrow.Prism(chevron, 0.08f, kInk).Scale(1.5f, 1, 1.5f).At(0, 0, -0.12f);
    arrow.Prism(chevron, 0.14f, kGold).Scale(1.25f, 1, 1.25f).At(0, 0.03f, 0).Glow(0.55f);
    return MakeMesh(arrow.Build());
}

/// Points down at the goal, from overhead.
MeshRef DownArrowMesh(float size)
{
    Model arrow;
    arrow.Cone(0.5f * size, 0, 0.6f * size, kGold, 14).Pitch(180).Glow(0.5f);
    arrow.Cylinder(0.2f * size, 0.65f * size, kGold, 12).At(0, 0.6f * size, 0).Glow(0.5f);
    arrow.Cone(0.56f * size, 0, 0.66f * size, kInk, 14).Pitch(180).At(0, 0.03f * size, 0);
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

    Object& drop = root.AddChild("Marker");
    Object& tip = drop.AddChild("Arrow", {0, kMarkerHeight, 0});
    tip.Add<Bob>();
    tip.Add<MeshRenderer>(marker).m_castsShadow = false;
    arrow.m_arrowInFOV = drop;
    arrow.inFOVArrowObjTween = drop.Add<TransformTweenAnim>();
}

void BuildTileArrow(Object& root)
{
    static const MeshRef mesh = DownArrowMesh(1.6f);
    auto& indicator = root.Add<TileArrowIndicator>();
    Object& shown = root.AddChild("Shown");
    indicator.m_transformTweenAnim = shown.Add<TransformTweenAnim>();
    Object& model = shown.AddChild("Arrow", {0, TileArrowIndicator::kLowHeight, 0});
    model.Add<MeshRenderer>(mesh);
    indicator.m_modelGO = model;
}

}  // namespace

Template<> GuidanceArrow() { return {"GuidanceArrow", BuildGuidanceArrow}; }

Template<TileArrowIndicator> TileArrow() { return {"TileArrow", BuildTileArrow}; }

}  // namespace Quillo::Content
