#pragma once

#include "engine/base/color.h"
#include "engine/physics/contact.h"
#include "game/core/containers/serializable_dictionary.h"
#include "game/world/trade/trade.h"
#include "game/world/upgrades/upgradable_element.h"

namespace Quillo {

class CurrencyDisplay;
class PlayerTrigger;
class TradeConditionDisplay;

/// A trader. While the player stands in his zone he buys loot in ever larger batches, so that any load is sold
/// within a few seconds. He also offers the upgrades of his prices.
class TradeBehaviour final : public UpgradableElement, public TriggerListener {
public:
    enum class TradeState { WaitingForTrade, Trading };
    using TradeDictionary = SerializableDictionary<Currency::Type, Quillo::Trade>;

    std::vector<Quillo::Trade> m_tradeList;         ///< One to three. The first gives him his colour.
    Handle<Transform> m_traderTransform;            ///< His figure, which the loot flies to.
    Handle<PlayerTrigger> m_displayPlayerTrigger;   ///< The wider zone in which his displays show.
    Handle<Transform> m_conditionDisplayTransform;  ///< Where they float.
    Vec3 m_notificationWorldOffset{};

    /// By loot, from the set-up on.
    TradeDictionary tradeDictionary;

    /// The first sale of a game has begun, and its cinematic is wanted.
    static inline StaticEvent<> onFirstSellLootAction;
    static inline StaticEvent<> onPlayerStopTrade;
    // With the trader's tile.
    static inline StaticEvent<Int2> onPlayerTrade;  ///< A run of sales begins. Twice for the first of a game.
    static inline StaticEvent<Int2> onPlayerTradeUpgrade;
    static inline StaticEvent<Int2, Currency::Type> onPlayerTradeCurrencyUpgrade;

    TradeState TradeStatus() const { return m_tradeStatus; }
    Transform* TraderTransform() const { return m_traderTransform; }
    Transform& Figure() const override { return m_traderTransform ? *m_traderTransform : GetTransform(); }
    Color GroupColor() const;
    bool IsTriggered() const { return m_isTriggered; }

    /// Sells one batch of each loot, unless the last one has only just left.
    void Trade();

    // The icon shows to a player who has something to sell, and the price list to one who has not.
    void RefreshNotificationDisplay();
    void RefreshTradeDisplay();
    void HideNotificationDisplay();
    void HideTradeDisplay();

    /// Not during a sale.
    bool CanShowPopup() const override;
    void InitUpgradableList() override;
    void Upgrade(IUpgradable& upgradable) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Init();
    void InitDisplays();
    void OnCurrencyChange(Currency::Type type, uint64_t amount);
    bool PlayerHasSomethingToSell() const;
    Routine FirstSellCR();
    /// Each batch starts at a hundredth of what the player holds.
    void StartRun();
    void StopRun();
    void GrowBatches();
    void Sell(const Quillo::Trade& trade, uint64_t batch) const;

    Handle<TradeConditionDisplay> m_tradeConditionDisplay;
    Handle<CurrencyDisplay> m_notificationDisplay;
    std::vector<uint64_t> m_currenciesToConsume;  ///< The next batch of each trade.
    double m_lastTime = -kInfinity;               ///< Game time of the last batch.
    RoutineHandle m_firstSell;
    TradeState m_tradeStatus = TradeState::WaitingForTrade;
    bool m_isTriggered = false;
    bool m_isInert = true;  ///< Until it is set up with something to buy.
};

}  // namespace Quillo
