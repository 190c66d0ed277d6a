#pragma once

#include "engine/scene/template.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/interactions/interact_behaviour.h"

#include <optional>

namespace Quillo {

class InteractUI;

/// A cup of coffee: the Money buff, in three growing sizes. Its popup stays open after each cup and shows the buff
/// that runs.
class CoffeeInteractEvent final : public ARewardedInteractEvent {
public:
    /// Listened to by the buff manager: (type, duration, total duration, mode), as `BuffManager::AddBuff` takes them.
    static inline StaticEvent<BuffType, float, float, BuffManager::BuffMode> onCoffeeDrink;

    CoffeeInteractEvent(Sprite sprite, Sprite outlineSprite, Template<InteractUI> coffeeUI);

    std::string GetInteractBtnEventName() const override { return "RV_CoffeeInteractEvent"; }
    void InteractBehaviour() override;
    bool CloseOnInteract() const override { return false; }
    bool IsClosable() const override { return true; }
    bool UseCustomUI() const override { return true; }
    Template<InteractUI> GetInteractCustomUI() const override { return m_coffeeUI; }

    static constexpr size_t kCupSizes = 3;

    /// Seconds of the next cup: the first size, then the next one up from the length of the buff that runs. None,
    /// with an error, when the configuration lists fewer than three sizes.
    static std::optional<float> NextCupDuration();
    /// Seconds that a full gauge stands for: the largest cup.
    static float BuffTotalDuration();

private:
    Template<InteractUI> m_coffeeUI;
};

/// The coffee stand. The camera comes close while the player stands at it.
class CoffeeInteractBehaviour final : public ALatchedInteractBehaviour {
public:
    Template<InteractUI> m_interactUI;  ///< The cups, the clock and the gauge.

private:
    void Init() override;
    void OnInteractTriggered() override;
    void OnInteractExitTrigger() override;
};

}  // namespace Quillo
