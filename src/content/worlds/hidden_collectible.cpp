#include "content/effects/stock_effects.h"
#include "content/worlds/feature.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "game/activities/interactions/collectible_interact_behavior.h"
#include "game/characters/player/player_trigger.h"

namespace Quillo::Content {
namespace {

constexpr float kReach = 1.1f;        ///< Units round the item where the player picks it up.
constexpr float kHoverHeight = 0.7f;  ///< Units.

/// Turns and bobs, to catch the eye of whoever passes.
class Hover final : public Component {
    void OnStart() override
    {
        Tweens::LocalRotate(&GetTransform(), {0, 360, 0}, 3, Turn::Additive).SetEase(Ease::Linear).SetLoops(kForever);
        Tweens::LocalMove(&GetTransform(), Axis::Y, kHoverHeight + 0.15f, 0.8f)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, Loop::Yoyo);
    }
};

/// `collectible NEVYORK 2 at 3 -1`: item 2 of the toy cabs hidden in New Vork.
void BuildHiddenCollectible(const FeatureSite& site)
{
    Object& root = site.object;
    root.Add<SphereCollider>(kReach, kUp * 0.6f).m_isTrigger = true;
    auto& point = root.Add<CollectibleInteractBehavior>();
    point.m_interactPlayerTrigger = root.Add<PlayerTrigger>();
    point.m_collectible = {.type = HiddenCollectible::Type::Achievement,
                           .collectibleType = site.line.Enum<CollectibleType>(0),
                           .index = site.line.Integer(1)};

    Object& model = root.AddChild("Model", {0, kHoverHeight, 0});
    model.Add<Hover>();
    AddParticles(model.AddChild("Sparkle"), Effects::Sparkle()).m_playsOnEnable = true;
    point.m_model = model;
}

const Feature kHiddenCollectible("collectible", BuildHiddenCollectible);

}  // namespace
}  // namespace Quillo::Content
