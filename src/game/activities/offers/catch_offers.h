#pragma once

#include "game/activities/offers/ad_event.h"

namespace Quillo {

/// "Busted!": a bribe sets the caught player free where he stands; refused, he is taken to the spawn point and loses
/// his loot.
class BribeAdEvent final : public ARewardedAdEvent {
public:
    std::string GetAdBtnEventName() const override { return "RV_BribeAdEvent"; }
    std::string GetAdBtnText() const override { return "BRIBE"; }
    std::string GetNoThanksBtnText() const override { return "LOSE YOUR LOOT"; }
    std::string GetAdDescText() const override { return "<size=120>Busted!</size>"; }
    std::string GetAdOutcomeText() const override { return "Pay off the cop and walk away with your loot!"; }
    /// While a cop holds him.
    bool HoldsThePlayer() const override;
    void RewardedBehaviour() override;
    void NoThanksBehaviour() override;
};

/// "Wasted!": the player gets up where he fell; refused, he is taken to the spawn point, revived there and loses his
/// loot.
class ReviveAdEvent final : public ARewardedAdEvent {
public:
    std::string GetAdBtnEventName() const override { return "RV_ReviveAdEvent"; }
    std::string GetAdBtnText() const override { return "REVIVE"; }
    std::string GetNoThanksBtnText() const override { return "LOSE YOUR LOOT"; }
    std::string GetAdDescText() const override { return "<size=120>Wasted!</size>"; }
    std::string GetAdOutcomeText() const override { return "Get back up right here and keep your loot!"; }
    /// While he lies dead.
    bool HoldsThePlayer() const override;
    void RewardedBehaviour() override;
    void NoThanksBehaviour() override;
    /// Behind the black screen of the decline.
    static void OnRevive();
};

}  // namespace Quillo
