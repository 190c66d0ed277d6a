#pragma once

#include "game/world/currency/currency.h"

#include <string>

namespace Quillo {

/// One rewarded-video offer, as the offer popup shows it: its texts, the amount on its claim button, its placement,
/// and what a claim or a decline does.
class IAdEvent {
public:
    virtual ~IAdEvent() = default;

    virtual bool IsRewardedAdEvent() const = 0;
    /// The placement of its video, and the key of its free first use.
    virtual std::string GetAdBtnEventName() const = 0;
    /// The claim button's caption, when the offer carries no amount.
    virtual std::string GetAdBtnText() const = 0;
    virtual std::string GetNoThanksBtnText() const = 0;
    /// Rich text, with size tags.
    virtual std::string GetAdDescText() const = 0;
    /// One plain line under the picture: what a claim gives, or what it spares the player.
    virtual std::string GetAdOutcomeText() const { return ""; }
    /// Above 0, the claim button shows it in place of its caption.
    virtual Currency GetAdCurrencyValue() const = 0;
    /// The grant, after a video that rewarded or on a free claim.
    virtual void RewardedBehaviour() = 0;
    /// What declining costs.
    virtual void NoThanksBehaviour() = 0;
    virtual bool UseFreeRVSystem() const = 0;
    /// Whether the player waits on its answer, caught or dead: then only a claim or a decline ends it.
    virtual bool HoldsThePlayer() const { return false; }
    /// Whether it comes with good news, which its card tells by its colours.
    virtual bool IsGoodNews() const { return false; }
};

/// What the offers of the game share: each is rewarded, free the first time, declined with "NO THANKS" and worth no
/// currency unless it says otherwise.
class ARewardedAdEvent : public IAdEvent {
public:
    bool IsRewardedAdEvent() const final { return true; }
    std::string GetNoThanksBtnText() const override { return "NO THANKS"; }
    Currency GetAdCurrencyValue() const override { return {Currency::Type::Soft, 0}; }
    bool UseFreeRVSystem() const override { return true; }
};

}  // namespace Quillo
