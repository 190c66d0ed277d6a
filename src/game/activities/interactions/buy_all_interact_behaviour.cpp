/*
 * Lets a buyer take all of the player's loot for cash in one interaction. Init creates the
 * interaction event, hooks the sale to it and attaches a pooled display to the trader. A separate
 * player trigger shows and hides that display, which follows currency changes while it is visible.
 * The offer shown and the sale both draw on the loot kinds of the current tilemap, so without a
 * tilemap the offer is zero and nothing is sold.
 */
#include "game/activities/interactions/buy_all_interact_behaviour.h"

#include "engine/base/saturate.h"
#include "engine/scene/object.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/ui/displays/interaction_displays.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/upgrades/idle_arcade_utils.h"

namespace Quillo {
namespace {

using Helpers::IdleArcadeUtils::GetItemPriceFromDatas;
using Helpers::IdleArcadeUtils::IsMainCurrencyType;

const GameAssets::CurrencyAsset& CashAsset()
{
    return ApplicationManager::Assets().currencyAssetDictionary.At(Currency::Type::Soft);
}

/// The loot kinds of the present world; none while it is being built or changed.
std::vector<Currency::Type> WorldLoot()
{
    std::vector<Currency::Type> loot;
    if (const Tilemap* tilemap = GameManager::CurrentTilemap()) {
        for (const Currency::Type type : tilemap->tilemapCurrencies) {
            // Main currencies are left out, since cash is what the player is paid in and must not
            // be sold for itself.
            if (!IsMainCurrencyType(type))
                loot.push_back(type);
        }
    }
    return loot;
}

}  // namespace

Sprite BuyAllInteractEvent::GetSpriteIcon() const { return CashAsset().sprite; }

Sprite BuyAllInteractEvent::GetSpriteIconOutline() const { return CashAsset().outlineSprite; }

bool BuyAllInteractEvent::UseFreeRVSystem() const { return ApplicationManager::Config().ads.useBuyerFreeRV; }

void BuyAllInteractBehaviour::OnCreate()
{
    ALatchedInteractBehaviour::OnCreate();
    // The trigger is optional. Without it the sale still works, but nothing here shows the
    // display.
    if (m_buyAllDisplayPlayerTrigger) {
        m_buyAllDisplayPlayerTrigger->onTriggerEnter.Add(this, &BuyAllInteractBehaviour::ShowBuyAllDisplay);
        m_buyAllDisplayPlayerTrigger->onTriggerExit.Add(this, &BuyAllInteractBehaviour::HideBuyAllDisplay);
    }
}

void BuyAllInteractBehaviour::Init()
{
    MakeInteractEvent<BuyAllInteractEvent>();
    // The cast is unchecked and relies on the line above having just stored an event of this very
    // type in m_interactEvent.
    m_buyAllInteractEvent = std::static_pointer_cast<BuyAllInteractEvent>(m_interactEvent);
    // A display that is already held is kept, so a repeated Init does not take a second one from
    // the pool.
    if (!m_buyAllDisplay)
        m_buyAllDisplay = BuyAllDisplayPool::Take();
    if (m_buyAllDisplay)
        m_buyAllDisplay->Init(m_traderTransform ? m_traderTransform.Get() : &GetTransform());
    m_buyAllInteractEvent->onBuyAll.Add(this, &BuyAllInteractBehaviour::BuyEverythingFromPlayer);
    ComputeCurrencyToGive();
}

uint64_t BuyAllInteractBehaviour::ComputeCurrencyToGive()
{
    // Three pieces at a price of 5 and two at 10 make 15 + 20 = 35. With the money buff 70 is
    // returned, while m_sum keeps the plain 35. The saturating arithmetic stops a huge stock at
    // the largest value instead of wrapping round to a small offer.
    m_sum = 0;
    for (const Currency::Type type : WorldLoot())
        m_sum = SaturatingAdd(m_sum,
                              SaturatingMultiply(GetItemPriceFromDatas(type), ApplicationManager::GetCurrency(type)));
    return BuffManager::HasBuffOfType(BuffType::Money) ? SaturatingMultiply(m_sum, uint64_t(2)) : m_sum;
}

void BuyAllInteractBehaviour::BuyEverythingFromPlayer()
{
    for (const Currency::Type type : WorldLoot())
        BuyAllOfTheCurrency(type, Currency::Type::Soft);
    // The offer is worked out again after the sale. Without a display the call is still made for
    // its side effect of updating m_sum.
    if (m_buyAllDisplay)
        m_buyAllDisplay->RefreshBuyDisplay({Currency::Type::Soft, ComputeCurrencyToGive()}, kPrefix);
    else
        ComputeCurrencyToGive();
}

void BuyAllInteractBehaviour::BuyAllOfTheCurrency(Currency::Type currencyType, Currency::Type currencyTypeToGive)
{
    const uint64_t held = ApplicationManager::GetCurrency(currencyType);
    const PlayerCharacter* player = GameManager::Player();
    // A kind that the player does not hold starts no exchange, so no empty animation plays for it.
    if (held == 0 || !player)
        return;
    Transform& playerTransform = player->GetTransform();
    // The loot flies to the trader's transform if one is set, otherwise to this object, the same
    // choice that Init makes for the display.
    const Transform& trader = m_traderTransform ? *m_traderTransform : GetTransform();
    const CurrencyTransations::CurrencyExchangeParameters parameters{
        .currencySent = {currencyType, held},
        .currencyReceived = {currencyTypeToGive, GetItemPriceFromDatas(currencyType)},
        .originTarget = FollowingUtility(playerTransform),
        .stackOriginTarget = player->m_stackManager ? player->m_stackManager->GetFollowingUtility(currencyType)
                                                    : FollowingUtility(playerTransform),
        .destinationTarget = FollowingUtility(trader),
        .stackDestinationTarget = FollowingUtility(trader),
        .receiverInventory = player->m_characterInventory,
        .senderInventory = player->m_characterInventory,
        .receivedCurrencyIsRatio = true,
        // A second sale, or a loss, while this one is on its way must not be paid for loot that has gone.
        .sendsOnlyWhatIsHeld = true,
    };
    CurrencyTransations::AnimationExchange(ApplicationManager::Config().idleArcade.rvTradeCurrencyAnimation, parameters,
                                           FeedbackFlags::All, FeedbackFlags::All, FeedbackFlags::All);
}

void BuyAllInteractBehaviour::RefreshBuyDisplay(Currency::Type /*type*/, uint64_t /*total*/)
{
    // The changed kind and its total are ignored, because the offer depends on all loot kinds
    // together and is summed afresh.
    const uint64_t value = ComputeCurrencyToGive();
    if (m_buyAllDisplay)
        m_buyAllDisplay->RefreshBuyDisplay({Currency::Type::Soft, value}, kPrefix);
}

void BuyAllInteractBehaviour::ShowBuyAllDisplay()
{
    // Each of the player's colliders enters.
    if (std::exchange(m_displayShown, true))
        return;
    if (m_buyAllDisplay)
        m_buyAllDisplay->Show();
    // Fills in the offer right away, as the event subscribed to next reports only later changes.
    // The arguments are placeholders that RefreshBuyDisplay does not read.
    RefreshBuyDisplay(Currency::Type::Soft, 0);
    ApplicationManager::onCurrencyChange.Add(this, &BuyAllInteractBehaviour::RefreshBuyDisplay);
}

void BuyAllInteractBehaviour::HideBuyAllDisplay()
{
    // The first collider to leave hides the display and unsubscribes. Later exits find the flag
    // already down and do nothing.
    if (!std::exchange(m_displayShown, false))
        return;
    ApplicationManager::onCurrencyChange.Remove(this, &BuyAllInteractBehaviour::RefreshBuyDisplay);
    if (m_buyAllDisplay)
        m_buyAllDisplay->Hide();
}

}  // namespace Quillo
