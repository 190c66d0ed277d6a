/*
 * Keeps one counter per currency in step with the amounts the player holds, and shows the loot
 * column while it has something to show. InitAfterLoading() fills the dictionary once the saved
 * data is ready, taking authored counters for main currencies and instantiating one for each loot
 * currency. Later changes come through UpdateCurrencyDisplay(), and a level load refreshes them
 * all. A loot counter that changes visibility calls back into CheckLootColumn().
 */
#include "game/ui/top_bar/money_top_canvas.h"

#include "engine/canvas/layout_group.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"
#include "game/world/currency/inventory.h"
#include "game/world/tiles/tilemap.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

bool IsOfThisWorld(Currency::Type type)
{
    // Until a level is loaded with its tilemap, no currency belongs to the world, so loot stays
    // hidden.
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    return GameManager::levelLoaded && tilemap && Contains(tilemap->tilemapCurrencies, type);
}

}  // namespace

void MoneyTopCanvas::OnCreate()
{
    m_instance = this;
    GameDatas::WhenInitialized({this, &MoneyTopCanvas::InitAfterLoading});
}

void MoneyTopCanvas::SetVisible(bool visible)
{
    // The base class goes first because SetCurrencyVisibleState() reads Visible().
    AUITopCanvas::SetVisible(visible);
    for (const auto& [type, counter] : currencyCounterDictionary)
        SetCurrencyVisibleState(type, *counter);
}

void MoneyTopCanvas::SetAllowLootVisible(bool allow)
{
    m_allowLootVisible = allow;
    CheckLootColumn();
}

void MoneyTopCanvas::UpdateCurrencyDisplay(Currency::Type currencyType, uint64_t newCurrency)
{
    if (CurrencyCounter* counter = CounterOf(currencyType)) {
        SetCurrencyVisibleState(currencyType, *counter);
        counter->SetCurrencyInstant(float(newCurrency));
    }
}

void MoneyTopCanvas::UpdateAllCurrencies()
{
    // Without a player or an inventory, the counters keep what they show.
    const PlayerCharacter* player = GameManager::Player();
    Inventory* inventory = player ? player->m_characterInventory.Get() : nullptr;
    if (!inventory)
        return;
    for (const auto& [type, counter] : currencyCounterDictionary)
        UpdateCurrencyDisplay(type, inventory->GetCurrency(type));
}

void MoneyTopCanvas::InitAfterLoading()
{
    for (const auto& [type, asset] : ApplicationManager::Assets().currencyAssetDictionary) {
        if (currencyCounterDictionary.Contains(type))
            continue;
        if (CurrencyCounter* counter = IsLoot(type) ? MakeLootCounter(type) : TakeMainCounter(type)) {
            // Added before the update, which looks the counter up in this dictionary.
            currencyCounterDictionary.Add(type, counter);
            UpdateCurrencyDisplay(type, ApplicationManager::GetCurrency(type));
            counter->GetObject().SetName(fmt::format("{}_Currency_Counter", At(kCurrencyNames, int(type))));
        }
    }
    ApplicationManager::onCurrencyChange.Add(this, &MoneyTopCanvas::UpdateCurrencyDisplay);
    GameManager::onLevelLoaded.Add(this, &MoneyTopCanvas::UpdateAllCurrencies);

    m_LootParentMoveAndFade->SetVisible(false, true);
    CheckLootColumn();
}

CurrencyCounter* MoneyTopCanvas::TakeMainCounter(Currency::Type type)
{
    // The currency's number is the index, so the array's order matters. A number outside it or an
    // empty slot gives null, and InitAfterLoading() then leaves that currency without a counter.
    CurrencyCounter* counter =
        HasIndex(m_leftCurrencyCounterArray, int(type)) ? m_leftCurrencyCounterArray[size_t(type)].Get() : nullptr;
    if (counter) {
        counter->SetType(type);
        counter->SetVisible(false, true);
    }
    return counter;
}

CurrencyCounter* MoneyTopCanvas::MakeLootCounter(Currency::Type type)
{
    CurrencyCounter& counter = m_lootCounterPrefab.Instantiate(&m_rightVerticalLayout->GetTransform());
    counter.onSetVisible.Add(this, &MoneyTopCanvas::CheckLootColumn);
    counter.SetType(type);
    // Matches the counter's initial hidden state; its first SetVisible(true) activates it.
    counter.GetObject().SetActive(false);
    return &counter;
}

void MoneyTopCanvas::SetCurrencyVisibleState(Currency::Type type, CurrencyCounter& counter) const
{
    // Main currencies show even at zero. Loot needs both a place in this world's tilemap and an
    // amount: 5 of another world's loot stay hidden.
    const bool matters = !IsLoot(type) || (IsOfThisWorld(type) && ApplicationManager::GetCurrency(type) != 0);
    counter.SetVisible(Visible() && matters, false);
}

void MoneyTopCanvas::CheckLootColumn()
{
    const auto showsLoot = [](const auto& entry) { return IsLoot(entry.first) && entry.second->IsVisible(); };
    m_LootParentMoveAndFade->SetVisible(m_allowLootVisible &&
                                        std::ranges::any_of(currencyCounterDictionary, showsLoot));
}

}  // namespace Quillo
