/*
 * Carries a station's game from the accepted start to the close as a chain of covers, callbacks
 * and routines. StartMinigame covers the screen and launches; the result a kind starts runs
 * through ResultCR, a second cover and MinigameFinishedCR. A cancel stops play and goes through
 * MinigameCancel instead. Both ways share MinigameEnd and finish in CloseMinigame, which a result
 * reaches through the panel's popup event. The flags m_endUnderway and m_cancelled settle which
 * way a game ends, and the saved record is shared by stations of the same type.
 */
#include "game/minigames/minigame_behaviour.h"

#include "engine/base/saturate.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/render/environment.h"
#include "engine/render/material_tweens.h"
#include "engine/scene/object.h"
#include "game/activities/offers/minigame_ad_event.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/app/theme_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/minigame_display.h"
#include "game/minigames/minigame_supporter.h"
#include "game/minigames/minigame_ui.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/audio_listener_manager.h"
#include "game/ui/fades/fade_manager.h"
#include "game/ui/main_scene/minigame_panel.h"

namespace Quillo {
namespace {

using Scene::MainScene::UI::MinigamePanel;

constexpr float kTriggerImageFadeTime = 0.3f;  ///< Seconds.

float FadeTime() { return ApplicationManager::Config().ui.fadeTransitionDuration; }

void SetPlayerActive(bool active)
{
    if (PlayerCharacter* player = GameManager::Player().Get())
        player->GetObject().SetActive(active);
}

}  // namespace

std::shared_ptr<IAdEvent> AMinigameBehaviour::adEvent() const { return m_adEvent; }

// Init adds the entry for the type, so the record exists before a game or a bubble asks for it.
MinigameSave& AMinigameBehaviour::Save() const { return ApplicationManager::Datas().minigameSaves()[m_minigameType]; }

void AMinigameBehaviour::Init()
{
    auto& saves = ApplicationManager::Datas().minigameSaves();
    // A record that was loaded, or added by another station of the same type, keeps its counters.
    if (!saves.Contains(m_minigameType))
        saves.Add(m_minigameType, MinigameSave());
    // The first two arguments are both sprites, so a swap would compile unnoticed: the event takes
    // the outline first, although its base class takes it second.
    MakeInteractEvent<MinigameInteractEvent>(m_outlineSprite, sprite, m_eventNameString)
        .onMinigameLaunched.Add(this, &AMinigameBehaviour::StartMinigame);
    m_adEvent = std::make_shared<MinigameAdEvent>();
    if (m_speechBubbleDisplayPlayerTrigger) {
        m_speechBubbleDisplayPlayerTrigger->onTriggerEnter.Add(this, &AMinigameBehaviour::ShowGameBubbleDisplay);
        m_speechBubbleDisplayPlayerTrigger->onTriggerExit.Add(this, &AMinigameBehaviour::HideGameBubbleDisplay);
    }
    if (!m_minigameDisplay) {
        m_minigameDisplay = MinigameDisplayPool::Take();
        // Remembered so that OnDestroy gives back a borrowed bubble and leaves an authored one
        // alone.
        m_bubbleFromPool = true;
    }
    if (m_minigameDisplay)
        m_minigameDisplay->Init(m_npcTransform.Get());
}

// A station destroyed in mid-game must lower the class-wide flag itself, as it will not reach
// CloseMinigame. Testing m_inGame keeps an idle station from lowering it while another one plays.
void AMinigameBehaviour::OnDestroy()
{
    AInteractBehaviour::OnDestroy();
    if (m_bubbleFromPool)
        MinigameDisplayPool::PutBack(m_minigameDisplay.Get());
    // Its subscriptions end with it; the static flag does not.
    if (m_inGame)
        isInMinigame = false;
}

void AMinigameBehaviour::RefreshMinigameDisplay()
{
    if (m_minigameDisplay)
        m_minigameDisplay->RefreshDisplay(ComputeTextToSay(), {Currency::Type::Soft, ComputeCurrencyToGive()});
}

void AMinigameBehaviour::ShowGameBubbleDisplay()
{
    if (!m_minigameDisplay)
        return;
    m_minigameDisplay->Show();
    // The line and the cash are computed anew at each showing, so after a game the bubble follows
    // the changed record.
    RefreshMinigameDisplay();
}

void AMinigameBehaviour::HideGameBubbleDisplay()
{
    if (m_minigameDisplay)
        m_minigameDisplay->Hide();
}

void AMinigameBehaviour::InstantiateMinigameUI(RectTransform* parentTransform)
{
    if (m_minigameUiPrefab)
        m_minigameUi = m_minigameUiPrefab.Instantiate(parentTransform ? &parentTransform->GetTransform() : nullptr);
}

void AMinigameBehaviour::DestroyMinigameUI()
{
    if (m_minigameUi)
        m_minigameUi->GetObject().Destroy();
    // Emptied by hand, so that MinigameUi() returns null from here on, whenever the object itself
    // goes.
    m_minigameUi = {};
}

void AMinigameBehaviour::HideMinigameNonBannerUI()
{
    if (m_minigameUi)
        m_minigameUi->HideUIAfterGame();
}

void AMinigameBehaviour::StartMinigame()
{
    // The panel's events are common to the stations, so a station listens from its start to its
    // close; AddIfAbsent keeps a repeated start from subscribing twice.
    MinigamePanel::onCancelMinigame.AddIfAbsent(this, &AMinigameBehaviour::OnCancelMinigameCalled);
    MinigamePanel::onMinigamePopupClosed.AddIfAbsent(this, &AMinigameBehaviour::CloseMinigame);
    onMinigameStart.Raise();
    // Routines left from an earlier game must end before the flags are reset, or they could run on
    // into the new one.
    StopAllRoutines();
    m_endUnderway = false;
    m_cancelled = false;
    m_inGame = true;
    // The amount is worked out from the record as it stands at the start, before the result moves
    // the difficulty level.
    m_adEvent->Setup(ComputeCurrencyToGive(), m_npcTransform.Get());
    SendAnalytics("minigame_start");
    isInMinigame = true;
    // Stays last: without fades the next step runs inside this call and needs the flags above.
    Cover(&AMinigameBehaviour::OnStartCovered);
}

void AMinigameBehaviour::OnStartCovered()
{
    // A cancel accepted while the screen was still closing has its own cover and end under way; a
    // launch now would start a game beneath them.
    if (!m_cancelled)
        OnMinigameStartFadeInFinished();
}

void AMinigameBehaviour::OnMinigameStartFadeInFinished()
{
    FadeTriggerImage(0, false);
    HideGameBubbleDisplay();
    m_launchRoutine = StartRoutine(LaunchMinigame());
    Reveal();
    onMinigameStartFadeInFinished.Raise(*this);
}

Routine AMinigameBehaviour::LaunchMinigame()
{
    // Without a camera of its own the station keeps the one that shows.
    if (!m_vCamList.empty() && m_vCamList.front())
        CameraManager::ShowCamera(m_vCamList.front().Get());
    // The fog is forced on even for a theme that has none; MinigameEnd goes back to the theme's
    // own switch.
    if (m_useFog)
        if (const ThemeProfile* theme = ThemeManager::Current()) {
            Environment::Current().fog.isEnabled = true;
            Environment::Current().fog.color = theme->fogColor;
        }
    co_await NextFrame();
    co_await NextFrame();
    // A kind that awaits this routine therefore reaches its StartGame with the player already put
    // away.
    SetPlayerActive(false);
}

void AMinigameBehaviour::StartGame()
{
    for (const Handle<Object>& object : m_onlyActiveInMinigameGOArray)
        if (object)
            object->SetActive(true);
    AudioListenerManager::SetAudioListener(m_audioListenerTfm.Get());
    if (m_npcCharacter)
        m_npcCharacter->SetActive(false);
}

// Also runs when a cancel comes before StartGame, so it must not rely on the game having been set
// up.
void AMinigameBehaviour::CleanGame()
{
    for (const Handle<Object>& object : m_onlyActiveInMinigameGOArray)
        if (object)
            object->SetActive(false);
    AudioListenerManager::ResetPositionAudioListener();
    if (m_npcCharacter)
        m_npcCharacter->SetActive(true);
}

void AMinigameBehaviour::StartResult(bool won)
{
    // Set before the routine starts, so a cancel is refused even while a kind's own touch runs
    // ahead of the base sequence.
    m_endUnderway = true;
    m_endRoutine = StartRoutine(won ? MinigameWon() : MinigameLost());
}

Routine AMinigameBehaviour::MinigameWon() { return ResultCR(true); }

Routine AMinigameBehaviour::MinigameLost() { return ResultCR(false); }

Routine AMinigameBehaviour::ResultCR(bool won)
{
    m_endUnderway = true;
    for (const Handle<MinigameSupporter>& supporter : m_minigameSupporters)
        if (supporter)
            won ? supporter->OnPlayerWin() : supporter->OnPlayerLose();
    HapticPlayer::PlayGlobalHaptic(won ? HapticType::Success : HapticType::Failure);
    (won ? onPlayerWin : onPlayerLose).Raise();
    // Sent before the record changes, so it carries the level just played: a win at level 2
    // reports 2 and then saves 3.
    SendAnalytics(won ? "minigame_won" : "minigame_lost");
    MinigameSave& save = Save();
    if (won) {
        save.numWin = SaturatingAdd(save.numWin, 1);
        // A negative saved level is lifted to 0 first, so a win from -4 gives 1.
        save.difficultyLevel = SaturatingAdd(std::max(save.difficultyLevel, 0), 1);
    } else {
        save.numLose = SaturatingAdd(save.numLose, 1);
        // A loss takes level 3 to 2 and leaves level 0 at 0.
        save.difficultyLevel = std::max(0, SaturatingAdd(save.difficultyLevel, -1));
    }
    // Only a game played to its result spends the free start.
    auto& spent = ApplicationManager::Datas().freeRVSaves;
    if (!spent.Contains(m_eventNameString))
        spent.Add(m_eventNameString);
    co_await Seconds(ApplicationManager::Config().idleArcade.minigameEndDelay);
    // Cover takes a method without arguments, so the result waits in a field for OnResultCovered.
    m_won = won;
    Cover(&AMinigameBehaviour::OnResultCovered);
}

void AMinigameBehaviour::OnResultCovered() { m_endRoutine = StartRoutine(MinigameFinishedCR(m_won)); }

// The reveal starts first and the city is restored behind it; the event follows once MinigameEnd
// has brought the player back.
Routine AMinigameBehaviour::MinigameFinishedCR(bool won)
{
    Reveal();
    co_await MinigameEnd();
    onMinigameFinished.Raise(won);
}

Routine AMinigameBehaviour::MinigameEnd()
{
    m_minigamePlaying = false;
    CameraManager::ReturnToGameCamera();
    // The level has already moved but num_games has not: after a win at level 2 with 5 games
    // counted, this reports level 3 and 5 games, and then 6 is saved.
    SendAnalytics("minigame_end");
    MinigameSave& save = Save();
    // A cancelled game is counted here but in neither numWin nor numLose: 2 won, 1 lost and 1
    // cancelled make 4.
    save.numGames = SaturatingAdd(save.numGames, 1);
    if (m_useFog)
        if (const ThemeProfile* theme = ThemeManager::Current()) {
            Environment::Current().fog.isEnabled = theme->enableFog;
            Environment::Current().fog.color = theme->fogColor;
        }
    CleanGame();
    co_await NextFrame();
    co_await NextFrame();
    SetPlayerActive(true);
}

void AMinigameBehaviour::OnCancelMinigameCalled()
{
    // Once the result or a kind's own end has begun, the game ends its own way, with its offer.
    if (m_endUnderway || m_cancelled)
        return;
    MinigamePanel::onCancelMinigame.Remove(this, &AMinigameBehaviour::OnCancelMinigameCalled);
    m_cancelled = true;
    // Play stops at once, while the city is given back only behind the cover.
    StopPlay();
    Cover(&AMinigameBehaviour::CancelMinigame);
}

void AMinigameBehaviour::StopPlay()
{
    m_minigamePlaying = false;
    // A launch still waiting out its two frames would otherwise put the player away after the
    // cancel.
    m_launchRoutine.Stop();
    m_endRoutine.Stop();
}

void AMinigameBehaviour::CancelMinigame() { m_endRoutine = StartRoutine(MinigameCancel()); }

Routine AMinigameBehaviour::MinigameCancel()
{
    SendAnalytics("minigame_cancel");
    co_await MinigameEnd();
    // Unlike after a result, the reveal waits until the player is back, and onMinigameFinished is
    // not raised.
    Reveal();
    CloseMinigame();
}

void AMinigameBehaviour::CloseMinigame()
{
    MinigamePanel::onCancelMinigame.Remove(this, &AMinigameBehaviour::OnCancelMinigameCalled);
    MinigamePanel::onMinigamePopupClosed.Remove(this, &AMinigameBehaviour::CloseMinigame);
    // Lowered before onMinigameClosed, so its listeners already see the game as over.
    isInMinigame = false;
    m_inGame = false;
    FadeTriggerImage(1, true);
    ShowGameBubbleDisplay();
    onMinigameClosed.Raise();
}

// With fades, `next` runs as the fade's callback; without them it has already run when this
// returns, so callers do nothing after it.
void AMinigameBehaviour::Cover(void (AMinigameBehaviour::*next)())
{
    if (m_useFade)
        FadeManager::FadeIn(FadeTime(), {this, next}, true);
    else
        (this->*next)();
}

void AMinigameBehaviour::Reveal()
{
    if (m_useFade)
        FadeManager::FadeOut(FadeTime(), {}, true);
}

void AMinigameBehaviour::FadeTriggerImage(float alpha, bool triggerActiveAfter)
{
    // The previous fade ends first, so a start's fade-out and a close's fade-in do not both drive
    // the picture.
    m_fadeTween.Kill();
    m_fadeTween =
        Tweens::Fade(m_triggerImage.Get(), alpha, kTriggerImageFadeTime).OnComplete(this, [this, triggerActiveAfter] {
            if (m_interactPlayerTrigger)
                m_interactPlayerTrigger->GetObject().SetActive(triggerActiveAfter);
        });
    // With no picture to fade, the zone is switched at once instead of depending on a tween's
    // completion.
    if (!m_triggerImage && m_interactPlayerTrigger)
        m_interactPlayerTrigger->GetObject().SetActive(triggerActiveAfter);
}

void AMinigameBehaviour::SendAnalytics(const char* eventName) const
{
    const MinigameSave& save = Save();
    AnalyticsManager::SendEvent(eventName, {{"minigame_type", m_minigameType},
                                            {"num_games", int64_t(save.numGames)},
                                            {"difficulty_level", int64_t(save.difficultyLevel)}});
}

}  // namespace Quillo
