#pragma once

#include "engine/motion/tween.h"
#include "game/minigames/minigame_ui.h"

namespace Quillo {

class CanvasGroup;
class Label;

/// The basketball screen: the score, the goal, the clock, and the hint to swipe.
class BasketBallMinigameUI final : public MinigameUI {
public:
    Handle<Label> m_playerScoreText;
    Handle<Label> m_timerText;
    Handle<Label> m_scoreToReachText;
    Handle<CanvasGroup> m_tutoCanvas;

    /// At most 99, with two digits.
    void SetPlayerScore(int value);
    /// Minutes and seconds; a tick at each new second.
    void SetTimer(int value, float fillAmount);
    void SetScoreToReach(int value);
    void SetTutoVisible(bool visible, bool instant);
    /// It stays in full behind the result offer.
    void HideUIAfterGame() override {}

private:
    void OnCreate() override;
    void OnDestroy() override { m_tutoTween.Kill(); }

    Tween m_tutoTween;
    bool m_tutoIsVisible = false;
    int m_timerValue = -1;
};

}  // namespace Quillo
