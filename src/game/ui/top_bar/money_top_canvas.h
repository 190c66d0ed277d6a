#pragma once

#include "engine/base/containers.h"
#include "engine/scene/template.h"
#include "game/ui/top_bar/currency_counter.h"
#include "game/ui/ui_top_canvas.h"

namespace Quillo {

class LayoutGroup;
class MoveAndFadeRectTransform;

/// The top bar: the three main currencies on the left, and on the right whatever loot of this world the player holds.
class MoneyTopCanvas final : public UI::AUITopCanvas {
public:
    using CurrencyCounterDictionary = Dictionary<Currency::Type, Handle<CurrencyCounter>>;

    std::vector<Handle<CurrencyCounter>> m_leftCurrencyCounterArray;  ///< By the currency's number.
    Handle<MoveAndFadeRectTransform> m_LootParentMoveAndFade;
    Handle<LayoutGroup> m_rightVerticalLayout;  ///< The loot counters become its children.
    Template<CurrencyCounter> m_lootCounterPrefab;

    /// The newest bar; empty while there is none.
    static Handle<MoneyTopCanvas> Instance() { return m_instance; }

    /// Null for a currency that the asset table lacks, and until the saved state is loaded.
    CurrencyCounter* CounterOf(Currency::Type type) const { return currencyCounterDictionary.ValueOr(type); }

    void SetVisible(bool visible) override;
    bool AllowLootVisible() const { return m_allowLootVisible; }
    /// Off while a panel needs the loot column's room.
    void SetAllowLootVisible(bool allow);

    void UpdateCurrencyDisplay(Currency::Type currencyType, uint64_t newCurrency);
    void UpdateAllCurrencies();

private:
    void OnCreate() override;

    void InitAfterLoading();
    CurrencyCounter* TakeMainCounter(Currency::Type type);
    CurrencyCounter* MakeLootCounter(Currency::Type type);
    void SetCurrencyVisibleState(Currency::Type type, CurrencyCounter& counter) const;
    void CheckLootColumn();

    static inline Handle<MoneyTopCanvas> m_instance;

    CurrencyCounterDictionary currencyCounterDictionary;
    bool m_allowLootVisible = true;
};

}  // namespace Quillo
