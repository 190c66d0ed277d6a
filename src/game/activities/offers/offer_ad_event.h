#pragma once

#include "engine/base/event.h"
#include "engine/scene/transform.h"
#include "game/activities/offers/ad_event.h"

namespace Quillo {

/// What street offers and flying bubbles are worth: that share of the highest tile price met so far, in single
/// precision, truncated and held within the range of an amount.
uint64_t HighestTilePriceShare(float multiplier);

/// Pays an offer's cash with the cash-in sound: it flies from `spawnTransform` to the player, or is credited at once
/// when there is no such transform or no player.
void DeliverCash(Currency cash, Transform* spawnTransform);

/// The cash of a money prop on the street. A claim first runs `onRewardedBehaviour`, then flies the cash from the
/// spawn transform to the player, or credits it at once when there is none.
class OfferAdEvent final : public ARewardedAdEvent {
public:
    /// Invoked first on a claim; the prop takes its piles of cash away there.
    Event<> onRewardedBehaviour;

    void Setup(uint64_t currencyAmount, Transform* spawnTransform);

    std::string GetAdBtnEventName() const override { return "RV_OfferAdEvent"; }
    std::string GetAdBtnText() const override { return "CLAIM"; }
    std::string GetAdDescText() const override { return ""; }
    std::string GetAdOutcomeText() const override { return "Someone dropped a case of cash. It's yours!"; }
    Currency GetAdCurrencyValue() const override { return {Currency::Type::Soft, m_currencyAmount}; }
    void RewardedBehaviour() override;
    void NoThanksBehaviour() override {}
    bool UseFreeRVSystem() const override;

private:
    uint64_t m_currencyAmount = 0;
    Handle<Transform> m_spawnTransform;
};

}  // namespace Quillo
