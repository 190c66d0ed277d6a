/*
 * Gathers the stock of the staffed warehouses and sends it to the player. One walk over those
 * stocks serves both the mean fill and the collection, so what the bubble tells and what is handed
 * over follow the same rule. The mean is cached, and that cached value decides whether the zone
 * opens, so it is counted at set-up, when the bubble shows, on stock changes while it is shown,
 * and after a collection.
 */
#include "game/activities/interactions/collect_all_interact_behaviour.h"

#include "engine/scene/object.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/ui/displays/interaction_displays.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/inventory.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

/// Each stock of the present world that a hired worker fills; none while the world is being built or changed.
template <class Visit>
void ForEachStaffedStock(Visit visit)
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    if (!tilemap)
        return;
    for (const Handle<WarehouseBehaviour>& warehouse : tilemap->availableWarehouses) {
        if (!warehouse)
            continue;
        for (const Currency::Type currency : warehouse->acceptedCurrencies) {
            // Asked per currency, not per warehouse: one that accepts two kinds of loot but has a
            // worker for one of them is visited once.
            if (warehouse->WorkerOf(currency))
                visit(*warehouse, currency);
        }
    }
}

}  // namespace

bool CollectAllInteractEvent::UseFreeRVSystem() const { return ApplicationManager::Config().ads.useBuyerFreeRV; }

void CollectAllInteractBehaviour::OnCreate()
{
    ALatchedInteractBehaviour::OnCreate();
    if (m_collectAllDisplayPlayerTrigger) {
        m_collectAllDisplayPlayerTrigger->onTriggerEnter.Add(this, &CollectAllInteractBehaviour::ShowCollectAllDisplay);
        m_collectAllDisplayPlayerTrigger->onTriggerExit.Add(this, &CollectAllInteractBehaviour::HideCollectAllDisplay);
    }
}

void CollectAllInteractBehaviour::Init()
{
    MakeInteractEvent<CollectAllInteractEvent>(sprite, m_outlineSprite);
    // The same object as the base's event, kept under its own type because `onCollectAll` is not
    // part of the interface.
    m_collectAllInteractEvent = std::static_pointer_cast<CollectAllInteractEvent>(m_interactEvent);
    if (!m_collectAllDisplay)
        m_collectAllDisplay = CollectAllDisplayPool::Take();
    if (m_collectAllDisplay)
        m_collectAllDisplay->Init(m_traderTransform ? m_traderTransform.Get() : &GetTransform());
    m_collectAllInteractEvent->onCollectAll.Add(this, &CollectAllInteractBehaviour::CollectEverythingFromWarehouses);
    // The cached fill starts at 0, which reads as closed, so it needs a first count before the
    // player walks in.
    ComputeWarehouseFillAmount();
}

float CollectAllInteractBehaviour::ComputeWarehouseFillAmount()
{
    float fill = 0;
    int count = 0;
    ForEachStaffedStock([&](const WarehouseBehaviour& warehouse, Currency::Type currency) {
        fill += warehouse.GetFillPercent(currency);
        ++count;
    });
    // A plain mean over stocks, not weighted by their size: fills of 1.0 and 0.5 give 1.5 / 2 =
    // 0.75. The check on the count avoids dividing by zero when no stock has a worker.
    m_fillAmount = count > 0 ? fill / float(count) : 0;
    return m_fillAmount;
}

void CollectAllInteractBehaviour::CollectEverythingFromWarehouses()
{
    const PlayerCharacter* player = GameManager::Player();
    if (!player)
        return;
    const Transform& trader = m_traderTransform ? *m_traderTransform : GetTransform();
    Inventory* inventory = player->m_characterInventory;
    // The loot flies to the inventory's own place when the player has one, and to the player
    // otherwise.
    const Transform& receiver = inventory ? inventory->GetTransform() : player->GetTransform();
    const CurrencyAnimation animation = ApplicationManager::Config().idleArcade.collectAllWarehousesAnimation;
    ForEachStaffedStock([&](WarehouseBehaviour& warehouse, Currency::Type currency) {
        // Copied before the stock is set to 0 below, so the transfer carries the full amount. Sent
        // and received are equal: nothing is converted or lost on the way.
        const Currency stock{currency, warehouse.inventory().GetCurrency(currency)};
        const CurrencyTransations::CurrencyExchangeParameters parameters{
            .currencySent = stock,
            .currencyReceived = stock,
            .originTarget = FollowingUtility(trader),
            .stackOriginTarget = FollowingUtility(trader),
            .destinationTarget = FollowingUtility(receiver),
            .stackDestinationTarget = player->m_stackManager ? player->m_stackManager->GetFollowingUtility(currency)
                                                             : FollowingUtility(receiver),
            .receiverInventory = inventory,
        };
        CurrencyTransations::SendCurrency(animation, parameters, FeedbackFlags::All, FeedbackFlags::All);
        // The stock leaves at once; the player is paid piece by piece as it lands.
        warehouse.inventory().SetCurrency(currency, 0, FeedbackFlags::None);
    });
    // Counts the emptied stocks at once, so the zone does not stay open on the fill from before
    // the collection.
    RefreshCollectDisplay();
}

void CollectAllInteractBehaviour::RefreshCollectDisplay()
{
    const float fill = ComputeWarehouseFillAmount();
    if (m_collectAllDisplay)
        m_collectAllDisplay->RefreshCollectDisplay(fill);
}

void CollectAllInteractBehaviour::ShowCollectAllDisplay()
{
    // Each of the player's colliders enters.
    if (std::exchange(m_displayShown, true))
        return;
    if (m_collectAllDisplay)
        m_collectAllDisplay->Show();
    RefreshCollectDisplay();
    // Listens only while the bubble is shown. The latch above keeps this to one registration per
    // stay, matched by the one removal on hiding.
    WarehouseBehaviour::onAnyWarehouseCurrencyChange.Add(this, &CollectAllInteractBehaviour::RefreshCollectDisplay);
}

void CollectAllInteractBehaviour::HideCollectAllDisplay()
{
    // The first collider to leave hides the bubble; later exits find the flag down and do nothing.
    if (!std::exchange(m_displayShown, false))
        return;
    WarehouseBehaviour::onAnyWarehouseCurrencyChange.Remove(this, &CollectAllInteractBehaviour::RefreshCollectDisplay);
    if (m_collectAllDisplay)
        m_collectAllDisplay->Hide();
}

}  // namespace Quillo
