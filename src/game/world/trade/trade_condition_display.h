#pragma once

#include "engine/scene/template.h"
#include "game/ui/displays/world_display.h"
#include "game/world/trade/trade.h"

#include <span>

namespace Quillo {

class CurrencyDisplay;

/// One row of a trader's price list: the loot he takes and what one piece of it pays.
class TradeDisplay final : public Component {
public:
    Currency::Type baseCurrencyType{};
    Handle<CurrencyDisplay> m_baseCurrencyDisplay;
    Handle<CurrencyDisplay> m_givenCurrencyDisplay;

    /// The loot without an amount, the payment with one.
    void Init(Currency baseCurrency, Currency tradedCurrency);
    void RefreshCurrencyGiven(uint64_t amount);
};

/// What a trader buys, and for how much: it floats over him while the player has nothing to sell him.
class TradeConditionDisplay final : public BubbleDisplay<TradeConditionDisplay> {
public:
    Template<TradeDisplay> m_tradeDisplayPrefab;
    Handle<Transform> m_tradeDisplaysRectTFM;  ///< The layout that holds the rows.

    /// As many rows as trades, made or hidden to fit: a display passes from trader to trader through its pool.
    void Init(std::span<const Trade> tradeList, Transform* traderTransform, std::string_view name);
    /// Follows the prices while shown.
    void Show(bool instant);
    void Hide(bool instant);
    void RefreshConditionDisplay(Currency::Type currencyType);

    void OnElementWasPutInPool() override;
    int RowCount() const { return int(m_rowCount); }

private:
    /// A trader buys three kinds at most; a display makes their rows at once, so that none is made in play.
    static constexpr size_t kMostTrades = 3;

    void OnCreate() override;
    void AddRows(size_t count);

    std::vector<Handle<TradeDisplay>> m_tradeDisplayList;  ///< Made as needed, and kept.
    size_t m_rowCount = 0;
};

class TradeConditionDisplayPool final : public DisplayPool<TradeConditionDisplay, TradeConditionDisplayPool> {};

}  // namespace Quillo
