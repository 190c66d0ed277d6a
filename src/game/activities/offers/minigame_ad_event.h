#pragma once

#include "engine/scene/transform.h"
#include "game/activities/offers/ad_event.h"

namespace Quillo {

/// The offer at the end of a minigame. Won: the video pays three times the reward and "NO THANKS" pays it once.
/// Lost: the video pays it once and "WALK AWAY" nothing. It has no free first use.
class MinigameAdEvent final : public ARewardedAdEvent {
public:
    /// Written by the minigame panel when the game has ended.
    bool minigameWon = false;

    /// At the start of a game: its reward is fixed from then on.
    void Setup(uint64_t currencyAmount, Transform* spawnTransform);
    /// Pays `multiplier` times the reward, flown from the minigame's character, or credited when he is gone.
    void GiveRewardToPlayer(uint64_t multiplier);

    uint64_t CurrencyAmount() const { return m_currencyAmount; }

    std::string GetAdBtnEventName() const override { return "RV_MinigameEndx3AdEvent"; }
    std::string GetAdBtnText() const override { return ""; }
    std::string GetNoThanksBtnText() const override { return minigameWon ? "NO THANKS" : "WALK AWAY"; }
    std::string GetAdDescText() const override;
    std::string GetAdOutcomeText() const override;
    Currency GetAdCurrencyValue() const override;
    void RewardedBehaviour() override;
    void NoThanksBehaviour() override;
    bool UseFreeRVSystem() const override { return false; }
    bool IsGoodNews() const override { return minigameWon; }

private:
    uint64_t m_currencyAmount = 0;
    Handle<Transform> m_spawnTransform;
};

}  // namespace Quillo
