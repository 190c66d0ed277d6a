#pragma once

#include "game/activities/interactions/interact_behaviour.h"

namespace Quillo {

class CollectAllDisplay;

/// What a collector offers: the stock of every staffed warehouse of the world, brought to the player at once.
class CollectAllInteractEvent final : public ARewardedInteractEvent {
public:
    Event<> onCollectAll;

    CollectAllInteractEvent(Sprite sprite, Sprite outlineSprite)
        : ARewardedInteractEvent(std::move(sprite), std::move(outlineSprite))
    {
    }

    std::string GetInteractBtnEventName() const override { return "RV_CollectAllInteractEvent"; }
    void InteractBehaviour() override { onCollectAll.Raise(); }
    bool UseFreeRVSystem() const override;
};

/// A collector who empties, for a video, every warehouse of the world of the loot that its hired workers fill, and
/// sends it all to the player. While the player is near, a bubble over him tells how full those stocks are.
class CollectAllInteractBehaviour final : public ALatchedInteractBehaviour {
public:
    Handle<CollectAllDisplay> m_collectAllDisplay;  ///< Taken from its pool when none is authored.
    Handle<Transform> m_traderTransform;            ///< The bubble follows him, and the stock leaves from him.
    Handle<PlayerTrigger> m_collectAllDisplayPlayerTrigger;

    /// The mean fill, 0 to 1, of the warehouse stocks that have a worker; 0 without any.
    float ComputeWarehouseFillAmount();
    void CollectEverythingFromWarehouses();
    void RefreshCollectDisplay();
    void ShowCollectAllDisplay();
    void HideCollectAllDisplay();

    /// The last computed value: the collector opens above 0.
    float FillAmount() const { return m_fillAmount; }

private:
    void OnCreate() override;
    void Init() override;
    /// Every enter that finds stock opens it, latched or not.
    bool CanOpen() const override { return m_fillAmount > 0; }

    std::shared_ptr<CollectAllInteractEvent> m_collectAllInteractEvent;
    float m_fillAmount = 0;
    bool m_displayShown = false;
};

}  // namespace Quillo
