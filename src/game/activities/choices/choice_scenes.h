#pragma once

#include "game/activities/choices/choice_interact_behaviour.h"

namespace Quillo {

class Animator;

/// A cop holds a thug who says that he did nothing. Back the cop up, walk on, or let the thug go.
class CopChoiceInteractBehaviour final : public ChoiceInteractBehaviour {
public:
    // The two act by their own controllers; the choice sets nothing on them.
    Handle<Animator> m_copAnimator;
    Handle<Animator> m_thugAnimator;

    static constexpr float kBuffDuration = 60;    ///< Seconds.
    static constexpr float kTaskBuffTotal = 180;  ///< What a full Task gauge stands for.

private:
    void ResetToBaseState() override;
    void FirstOption(bool instant) override;
    void SecondOption(bool instant) override;
    void ThirdOption(bool instant) override;
};

/// A homeless man with his bottle. Take the bottle, rob him, or give him a hand.
class HomelessChoiceInteractBehaviour final : public ChoiceInteractBehaviour {
public:
    Handle<Animator> m_homelessAnimator;
    Handle<Object> m_boozeGO;

    static constexpr float kBuffDuration = 120;  ///< Seconds.
    static constexpr uint64_t kRobbedCash = 50;
    static constexpr float kPunchDuration = 1.5f;  ///< Seconds.

    /// Sets that flag of the player's animator for a while.
    static void PlayerAnimCR(std::string_view animName);

private:
    void ResetToBaseState() override;
    void FirstOption(bool instant) override;
    void SecondOption(bool instant) override;
    void ThirdOption(bool instant) override;

    void SetTrigger(std::string_view trigger);
    void RobCash();
};

}  // namespace Quillo
