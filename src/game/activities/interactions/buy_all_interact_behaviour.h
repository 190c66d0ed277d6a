#pragma once

#include "game/activities/interactions/interact_behaviour.h"
#include "game/world/currency/currency.h"

namespace Quillo {

class BuyAllDisplay;

/// What a buyer offers: all the loot the player carries, sold at once.
class BuyAllInteractEvent final : public ARewardedInteractEvent {
public:
    Event<> onBuyAll;

    std::string GetInteractBtnEventName() const override { return "RV_BuyAllInteractEvent"; }
    /// The cash's icons.
    Sprite GetSpriteIcon() const override;
    Sprite GetSpriteIconOutline() const override;
    void InteractBehaviour() override { onBuyAll.Raise(); }
    bool UseFreeRVSystem() const override;
};

/// A buyer who takes every kind of loot of this world off the player's hands at once, each at its sale price, for a
/// video. While the player is near, a tag over him tells what that would bring.
class BuyAllInteractBehaviour final : public ALatchedInteractBehaviour {
public:
    Handle<BuyAllDisplay> m_buyAllDisplay;  ///< Taken from its pool when none is authored.
    Handle<Transform> m_traderTransform;    ///< The tag follows him, and the loot flies to him.
    Handle<PlayerTrigger> m_buyAllDisplayPlayerTrigger;

    static constexpr const char* kPrefix = "+";

    /// The cash the sale would bring now, doubled under a Money buff; keeps the sum before that doubling.
    uint64_t ComputeCurrencyToGive();
    void BuyEverythingFromPlayer();
    void BuyAllOfTheCurrency(Currency::Type currencyType, Currency::Type currencyTypeToGive);
    /// Whatever changed, the tag counts again.
    void RefreshBuyDisplay(Currency::Type type, uint64_t total);
    void ShowBuyAllDisplay();
    void HideBuyAllDisplay();

    /// The last computed value, before the doubling: the buyer opens above 0.
    uint64_t Sum() const { return m_sum; }

private:
    void OnCreate() override;
    void Init() override;
    /// Every enter that finds loot to buy opens it, latched or not.
    bool CanOpen() const override { return m_sum > 0; }

    std::shared_ptr<BuyAllInteractEvent> m_buyAllInteractEvent;
    uint64_t m_sum = 0;
    bool m_displayShown = false;
};

}  // namespace Quillo
