/*
 * Shows the score, the goal, the clock and the swipe hint of the basketball game. It is driven by
 * the station's static events, subscribed to in OnCreate, and keeps only the last second shown and
 * the hint's state, to tell real changes from repeats.
 */
#include "game/minigames/basketball/basketball_minigame_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "game/minigames/basketball/basketball_minigame_behaviour.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr int kMostShown = 99;
constexpr float kTutoFadeTime = 0.5f;  ///< Seconds.

// 7 gives "07" and 120 gives "99".
std::string TwoDigits(int value) { return fmt::format("{:02}", std::min(value, kMostShown)); }

}  // namespace

void BasketBallMinigameUI::OnCreate()
{
    using Station = BasketballMinigameBehaviour;
    Station::onPlayerScoreChanged.Add(this, &BasketBallMinigameUI::SetPlayerScore);
    Station::onScoreToReachChanged.Add(this, &BasketBallMinigameUI::SetScoreToReach);
    Station::onCurrentTimerUpdated.Add(this, &BasketBallMinigameUI::SetTimer);
    Station::setTutoVisibleAction.Add(this, &BasketBallMinigameUI::SetTutoVisible);
}

void BasketBallMinigameUI::SetPlayerScore(int value) { m_playerScoreText->SetText(TwoDigits(value)); }

void BasketBallMinigameUI::SetScoreToReach(int value) { m_scoreToReachText->SetText(TwoDigits(value)); }

// 75 is shown as 01:15.
void BasketBallMinigameUI::SetTimer(int value, float /*fillAmount*/)
{
    const int minutes = value / 60;
    m_timerText->SetText(fmt::format("{:02}:{:02}", minutes, value - 60 * minutes));
    // The event comes on each frame of play, so the sound must wait for a new whole second.
    if (value == m_timerValue)
        return;
    // Zero ticks only when counted down to from 1; a clock set straight to zero stays silent.
    if (value != 0 || m_timerValue == 1)
        SoundManager::Instance()->PlaySound(SoundKeys::UI::BasketBallClockTick);
    m_timerValue = value;
}

void BasketBallMinigameUI::SetTutoVisible(bool visible, bool instant)
{
    // Repeated requests would otherwise restart the fade each frame; an instant one goes through
    // regardless, to cut short a fade under way.
    if (!instant && visible == m_tutoIsVisible)
        return;
    m_tutoTween.Kill();
    if (instant)
        m_tutoCanvas->m_alpha = visible ? 1 : 0;
    else
        m_tutoTween = Tweens::Fade(m_tutoCanvas.Get(), visible ? 1 : 0, kTutoFadeTime).SetEase(Ease::Linear);
    m_tutoIsVisible = visible;
}

}  // namespace Quillo
