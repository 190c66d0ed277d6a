#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/activities/achievements/achievement_set_info.h"

namespace Quillo {

class Image;
class Label;

namespace UI {
class PushButton;
}

/// One row of the achievements: the progress to its next tier, which it pays when the player claims it.
class AchievementDisplayUI final : public Component {
public:
    enum class AchievementType { General, CurrencyGain, CurrencySpend, Collectibles };

    Handle<Image> m_backImg;
    Handle<Label> m_title;
    Handle<Image> m_icon;
    Handle<Image> m_outline;
    Handle<Image> m_progressFill;
    std::array<Color, 2> m_fillColorArray;  ///< On the way, and full.
    Handle<Label> m_progressText;
    Handle<UI::PushButton> m_claimBtn;
    Handle<Image> m_rewardIcon;
    Handle<Label> m_rewardTMP;
    Handle<Object> m_rewardContainer;
    Handle<Object> m_doneGO;  ///< Shown when every tier is claimed.

    static inline StaticEvent<> onRewardClaim;

    /// `counter` is the slot, the currency or the collectible type, by `section`. The row keeps its own copy.
    void Setup(const Achievements& shown, int counter, AchievementType section);
    void SetBackDarkColor(bool isDarkColor);
    /// Pays the lowest tier that has been reached and not claimed, if there is one.
    void ClaimReward();

    /// The section that it was last set up in.
    AchievementType Type() const { return type; }
    /// The next tier to reach; none once every tier is claimed.
    const std::optional<AchievementTier>& CurrentTarget() const { return currentTarget; }

private:
    struct Standing {
        uint64_t value;
        uint64_t best;
    };

    void OnStart() override;
    Standing ReadStanding() const;
    void StoreBest(uint64_t best) const;
    void ShowTarget(uint64_t value);

    Achievements achievement;
    std::optional<AchievementTier> currentTarget;
    AchievementType type = AchievementType::General;
    int index = 0;
};

}  // namespace Quillo
