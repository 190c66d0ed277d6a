/*
 * Fills a trader's floating price list and keeps its prices current. Init gives each trade a row,
 * whose payment GetItemPriceFromDatas works out from the saved upgrade count. Show subscribes to
 * the price upgrade event and Hide unsubscribes, so upgrades reach RefreshConditionDisplay in
 * between. Rows are made once and reused, and m_rowCount tells how many belong to the present
 * trader.
 */
#include "game/world/trade/trade_condition_display.h"

#include "engine/scene/object.h"
#include "game/ui/displays/currency_display.h"
#include "game/world/trade/trade_upgradable.h"
#include "game/world/upgrades/idle_arcade_utils.h"

namespace Quillo {

using Helpers::IdleArcadeUtils::GetItemPriceFromDatas;

void TradeDisplay::Init(Currency baseCurrency, Currency tradedCurrency)
{
    // Kept as the key by which RefreshConditionDisplay finds this row again.
    baseCurrencyType = baseCurrency.type;
    m_baseCurrencyDisplay->Init(baseCurrency, false);
    m_givenCurrencyDisplay->Init(tradedCurrency);
    m_baseCurrencyDisplay->Show();
    m_givenCurrencyDisplay->Show();
}

void TradeDisplay::RefreshCurrencyGiven(uint64_t amount) { m_givenCurrencyDisplay->RefreshAmount(amount); }

void TradeConditionDisplay::Init(std::span<const Trade> tradeList, Transform* traderTransform, std::string_view name)
{
    m_uiFollower->Follow(traderTransform);
    if (!name.empty())
        GetObject().SetName("TradeConditionDisplay_" + std::string(name));
    AddRows(tradeList.size());
    m_rowCount = tradeList.size();
    // Walks the rows, not the trades, to hide those left over from a longer list: with three rows
    // and two trades the third goes inactive, and tradeList[2] is not read.
    for (size_t i = 0; i < m_tradeDisplayList.size(); ++i) {
        TradeDisplay& row = *m_tradeDisplayList[i];
        row.GetObject().SetActive(i < m_rowCount);
        if (i < m_rowCount) {
            const Trade& trade = tradeList[i];
            row.Init({trade.baseCurrencyType, 0},
                     {trade.currencyGivenType, GetItemPriceFromDatas(trade.baseCurrencyType)});
        }
    }
}

void TradeConditionDisplay::OnCreate() { AddRows(kMostTrades); }

void TradeConditionDisplay::AddRows(size_t count)
{
    while (m_tradeDisplayList.size() < count) {
        TradeDisplay& row = m_tradeDisplayPrefab.Instantiate(m_tradeDisplaysRectTFM);
        row.GetObject().SetActive(false);
        m_tradeDisplayList.push_back(&row);
    }
}

void TradeConditionDisplay::Show(bool instant)
{
    // AddIfAbsent keeps a repeated Show from registering the handler twice.
    TradeUpgradable::onTradeCurrencyUpgradeDone.AddIfAbsent(this, &TradeConditionDisplay::RefreshConditionDisplay);
    BubbleDisplay::Show(instant);
}

void TradeConditionDisplay::Hide(bool instant)
{
    TradeUpgradable::onTradeCurrencyUpgradeDone.Remove(this, &TradeConditionDisplay::RefreshConditionDisplay);
    BubbleDisplay::Hide(instant);
}

void TradeConditionDisplay::RefreshConditionDisplay(Currency::Type currencyType)
{
    // Stops at m_rowCount, since a hidden row can still carry the loot type of an earlier trader.
    for (size_t i = 0; i < m_rowCount; ++i)
        if (m_tradeDisplayList[i]->baseCurrencyType == currencyType)
            m_tradeDisplayList[i]->RefreshCurrencyGiven(GetItemPriceFromDatas(currencyType));
}

void TradeConditionDisplay::OnElementWasPutInPool()
{
    // The event is static, so a display pooled without a Hide would otherwise go on reacting to
    // upgrades.
    TradeUpgradable::onTradeCurrencyUpgradeDone.Remove(this, &TradeConditionDisplay::RefreshConditionDisplay);
}

}  // namespace Quillo
