#pragma once

#include "game/activities/achievements/collectible_type.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/world/tasks/tool_type.h"

#include <cstdint>

namespace Quillo {

/// What a collectible point hides. Only the achievement kind can be picked up.
struct HiddenCollectible {
    enum class Type { Soft, Loot, Achievement, Tool };

    Type type = Type::Achievement;
    uint64_t amount = 0;  ///< For the other kinds.
    CollectibleType collectibleType = CollectibleType::BROKELYN;
    int index = 0;  ///< Its number in its collection.
    ToolType toolType = ToolType::Crowbar;
};

/// Picks up a hidden collectible.
class CollectibleInteractEvent final : public ANormalInteractEvent {
public:
    /// After the pickup was recorded; the game panel shows the item.
    static inline StaticEvent<const HiddenCollectible&> onCollectibleInteract;

    CollectibleInteractEvent(Sprite icon, Sprite outline, HiddenCollectible collectible, Handle<Transform> model)
        : ANormalInteractEvent(std::move(icon), std::move(outline)), m_collectible(collectible), m_model(model)
    {
    }

    std::string GetInteractBtnEventName() const override { return "CollectibleInteractEvent"; }
    void InteractBehaviour() override;

private:
    HiddenCollectible m_collectible;
    Handle<Transform> m_model;
};

/// A collectible hidden in a city, open until it is picked up, which counts for the collection's achievements.
class CollectibleInteractBehavior final : public AInteractBehaviour {
public:
    HiddenCollectible m_collectible;
    Handle<Transform> m_model;  ///< Holds the item's model, and is hidden once it is picked up.

    bool IsShown() const;

protected:
    void Init() override;
    void OnInteractTriggered() override;
    void OnInteractExitTrigger() override;
};

}  // namespace Quillo
