/*
 * Values an offer and pays it out. The amount is stored by Setup, and a claim passes it to
 * DeliverCash, which chooses between a flight of cash and a plain credit. The spawn transform is
 * held by handle and looked up only at the claim, as the prop may change or go in the meantime.
 */
#include "game/activities/offers/offer_ad_event.h"

#include "engine/base/saturate.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/stack_manager.h"

namespace Quillo {

uint64_t HighestTilePriceShare(float multiplier)
{
    // A price of 25 at a multiplier of 0.5 gives 12.5, which is paid as 12. Above 16,777,216 a
    // float cannot hold every whole number, so large prices are rounded before they are
    // multiplied.
    return SaturatingCast<uint64_t>(float(ApplicationManager::Datas().highestTilePriceEncountered()) * multiplier);
}

void DeliverCash(Currency cash, Transform* spawnTransform)
{
    SoundManager::Instance()->PlaySound(SoundKeys::UI::CashIn);
    PlayerCharacter* player = GameManager::Player();
    if (!spawnTransform || !player) {
        ApplicationManager::AddCurrency(cash.type, cash.amount, FeedbackFlags::All);
        return;
    }
    // The cash heads for the player's stack of that currency, or for the player himself when he
    // has no stack manager.
    const FollowingUtility stackPoint =
        player->m_stackManager ? player->m_stackManager->GetFollowingUtility(cash.type) : player->GetTransform();
    // Sent and received are the same amount, so nothing is lost or added on the way.
    CurrencyTransations::SendCurrency(CurrencyAnimation::WorldAndCharacter,
                                      {.currencySent = cash,
                                       .currencyReceived = cash,
                                       .originTarget = *spawnTransform,
                                       .destinationTarget = player->GetTransform(),
                                       .stackDestinationTarget = stackPoint,
                                       .receiverInventory = player->m_characterInventory},
                                      FeedbackFlags::All, FeedbackFlags::All);
}

void OfferAdEvent::Setup(uint64_t currencyAmount, Transform* spawnTransform)
{
    m_currencyAmount = currencyAmount;
    m_spawnTransform = spawnTransform;
}

bool OfferAdEvent::UseFreeRVSystem() const { return ApplicationManager::Config().ads.useAdOfferFreeRV; }

void OfferAdEvent::RewardedBehaviour()
{
    // Comes before the payment, so the piles start to vanish as the cash takes off.
    onRewardedBehaviour.Raise();
    DeliverCash(GetAdCurrencyValue(), m_spawnTransform.Get());
}

}  // namespace Quillo
