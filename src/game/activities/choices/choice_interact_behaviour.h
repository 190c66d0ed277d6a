#pragma once

#include "engine/motion/tween.h"
#include "game/activities/choices/choice.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/presentation/camera/camera_target.h"

#include <string>

namespace Quillo {

class SpeechBubble;

/// A moral choice offered in the popup: three options, the first paid by a video. The options act through the
/// content's buttons, not through the popup's own.
class ChoiceInteractEvent final : public ARewardedInteractEvent {
public:
    /// Takes the option; the flag is false, for an option taken now.
    using Option = Callback<bool>;

    ChoiceInteractEvent(Sprite spriteIcon, Sprite spriteOutline, Template<InteractUI> choiceUI, Option firstAction,
                        Option secondAction, Option thirdAction, std::string firstOptionName,
                        std::string secondOptionName, std::string thirdOptionName, Sprite firstOptionSprite,
                        Sprite secondOptionSprite, Sprite thirdOptionSprite, std::string rvName);

    std::string GetInteractBtnEventName() const override { return m_rvName; }
    void InteractBehaviour() override {}
    bool UseCustomUI() const override { return true; }
    bool UseInteractDefaultBtn() const override { return false; }
    Template<InteractUI> GetInteractCustomUI() const override { return m_choiceUI; }

    /// 0, 1 or 2; any other index does nothing.
    void OnOptionClicked(int indexOption);

    std::string firstOptionName;
    std::string secondOptionName;
    std::string thirdOptionName;
    Sprite firstOptionSprite;
    Sprite secondOptionSprite;
    Sprite thirdOptionSprite;

private:
    Template<InteractUI> m_choiceUI;
    Option m_firstAction;
    Option m_secondAction;
    Option m_thirdAction;
    std::string m_rvName;
};

/// A small scene of the city that asks the player to choose. Whatever he picks, the characters react and the point
/// stays closed for a while; the pick is saved, and when it runs out the scene waits for him again.
class ChoiceInteractBehaviour : public AInteractBehaviour {
public:
    Handle<Transform> m_transformToScaleUp;  ///< Pops when the scene waits again.
    CameraTarget m_cameraTarget;             ///< Draws the view while the player stands in the zone.
    Template<InteractUI> m_interactUI;
    std::string m_choiceName;  ///< The key of its saved pick and of its video.
    std::string m_firstOptionName;
    std::string m_secondOptionName;
    std::string m_thirdOptionName;
    Sprite m_firstOptionSprite;
    Sprite m_secondOptionSprite;
    Sprite m_thirdOptionSprite;
    Handle<Transform> m_speechTransform;                 ///< Where the speech bubble hangs.
    Handle<PlayerTrigger> m_bubbleDisplayPlayerTrigger;  ///< Wider than the interaction's.
    Handle<SpeechBubble> m_interactBubble;               ///< Taken from its pool at the start when none is given.

    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopDuration = 0.25f;  ///< Seconds, each way.
    static constexpr float kTypingDuration = 0.5f;

    ChoiceState State() const { return m_currentChoiceState; }
    const std::string& TextToSay() const { return m_textToSay; }
    /// Typed in the bubble when it shows and the line changed.
    void SetTextToSay(std::string_view text);

    void ShowBubble();
    void HideBubble();
    /// Listens to the manager: the pick of that name ran out.
    void RefreshChoiceAvailability(const std::string& choiceName);

protected:
    void OnCreate() override;
    void Init() override;
    void OnInteractTriggered() override;
    void OnInteractExitTrigger() override;

    /// The scene waits for the player.
    virtual void ResetToBaseState();
    /// `instant`: the look of an option taken earlier, with no reward and no new record.
    virtual void FirstOption(bool instant) { TakeOption(ChoiceState::FirstOption, instant); }
    virtual void SecondOption(bool instant) { TakeOption(ChoiceState::SecondOption, instant); }
    virtual void ThirdOption(bool instant) { TakeOption(ChoiceState::ThirdOption, instant); }

    /// The shorter of `duration` and the total of the Money buff that runs.
    static float CappedByMoneyBuff(float duration);

private:
    void TakeOption(ChoiceState option, bool instant);
    void Restore(ChoiceState state);

    Vec3 m_baseChoiceScale{1};
    Tween m_choiceTween;
    ChoiceState m_currentChoiceState = ChoiceState::WaitingForChoice;
    std::string m_textToSay;
    bool m_bubbleShowed = false;
    bool m_isTriggered = false;
};

}  // namespace Quillo
