/*
 * Prices and pays the end of a minigame from two inputs: the amount fixed by Setup and the
 * `minigameWon` flag. The flag is read afresh by each method, so it must be written before the
 * offer's texts and value are asked for.
 */
#include "game/activities/offers/minigame_ad_event.h"

#include "engine/base/saturate.h"
#include "game/activities/offers/offer_ad_event.h"

namespace Quillo {
namespace {

constexpr uint64_t kWonMultiplier = 3;

}  // namespace

void MinigameAdEvent::Setup(uint64_t currencyAmount, Transform* spawnTransform)
{
    m_currencyAmount = currencyAmount;
    m_spawnTransform = spawnTransform;
}

std::string MinigameAdEvent::GetAdDescText() const
{
    return minigameWon ? "<size=100>COLLECT</size> <size=80>x</size><size=100>3?</size>" : "<size=100>ROB HIM?</size>";
}

std::string MinigameAdEvent::GetAdOutcomeText() const
{
    return minigameWon ? "Triple your prize, or take it as it is." : "Take his cash anyway, or walk away with nothing.";
}

Currency MinigameAdEvent::GetAdCurrencyValue() const
{
    // The same multiplier as in RewardedBehaviour, so that the amount shown is the amount paid:
    // 200 gives 600 when won and 200 when lost. A product too large stops at the type's maximum
    // instead of wrapping round.
    return {Currency::Type::Soft, SaturatingMultiply(m_currencyAmount, minigameWon ? kWonMultiplier : 1)};
}

void MinigameAdEvent::RewardedBehaviour() { GiveRewardToPlayer(minigameWon ? kWonMultiplier : 1); }

void MinigameAdEvent::NoThanksBehaviour()
{
    if (minigameWon)
        GiveRewardToPlayer(1);
}

void MinigameAdEvent::GiveRewardToPlayer(uint64_t multiplier)
{
    DeliverCash({Currency::Type::Soft, SaturatingMultiply(m_currencyAmount, multiplier)}, m_spawnTransform.Get());
}

}  // namespace Quillo
