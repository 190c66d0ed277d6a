/*
 * Follows one minigame from its start to the return to the game panel, driven by the minigame's
 * own events. Init subscribes to them; the result shows a banner, the finish opens the offer, and
 * the closing leads to ReturnToGamePanel. The quit button and the back action only raise
 * onCancelMinigame, so leaving also waits for the minigame to report that it has closed.
 * Unsubscribe undoes Init's subscriptions and has to run while the handle still points at that
 * minigame.
 */
#include "game/ui/main_scene/minigame_panel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "game/activities/offers/minigame_ad_event.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/input/joystick.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/ui/main_scene/ad_popup.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/top_bar/money_top_canvas.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::Scene::MainScene::UI {

MainSceneUIManager& MinigamePanel::UIManager() const { return static_cast<MainSceneUIManager&>(AUIPanel::UIManager()); }

void MinigamePanel::OnCreate()
{
    AUIPanel::OnCreate();
    m_quitMinigameBtn->onClick.Add(this, &MinigamePanel::OnQuitMinigameClicked);
}

// The popup's event is static and outlives this panel, so the subscription is taken back here.
void MinigamePanel::OnDestroy() { Unsubscribe(); }

namespace {

// The city's joystick is not drawn over a minigame's view.
void SetJoystickShown(bool shown)
{
    if (Joystick* joystick = InputControllers::InputManager::ActiveJoystick())
        joystick->GetObject().SetActive(shown);
}

}  // namespace

// Input stops before the joystick is hidden, and OnDisable undoes both in the opposite order. A
// step added to one needs its counterpart in the other.
void MinigamePanel::OnEnable()
{
    InputControllers::InputManager::StopJoystickInput();
    SetJoystickShown(false);
    onMinigamePanelOpened.Raise();
}

void MinigamePanel::OnDisable()
{
    SetJoystickShown(true);
    InputControllers::InputManager::RestartJoystickInput();
    onMinigamePanelClosed.Raise();
}

void MinigamePanel::Init(AMinigameBehaviour& minigame)
{
    // Runs before the handle is replaced below: afterwards the previous minigame could no longer
    // be reached to remove its listeners.
    Unsubscribe();
    SetCanClick(true);
    m_modalCanvasGroup->m_alpha = 0;
    m_minigameBehaviour = &minigame;
    // The banners of an earlier game hide this button, so each new game has to bring it back.
    m_quitMinigameBtn->GetObject().SetActive(true);
    minigame.onMinigameFinished.Add(this, &MinigamePanel::OpenMinigamePopup);
    minigame.onMinigameClosed.Add(this, &MinigamePanel::ReturnToGamePanel);
    minigame.InstantiateMinigameUI(m_containerRectTransform.Get());
    minigame.onPlayerLose.Add(this, &MinigamePanel::ShowLoseBanner);
    minigame.onPlayerWin.Add(this, &MinigamePanel::ShowWinBanner);
    m_winBanner->SetActive(false);
    m_loseBanner->SetActive(false);
}

void MinigamePanel::Unsubscribe()
{
    AdPopup::onAdPopupClosed.Remove(this, &MinigamePanel::OnMinigamePopupClosed);
    if (AMinigameBehaviour* minigame = m_minigameBehaviour.Get()) {
        minigame->onMinigameFinished.Remove(this, &MinigamePanel::OpenMinigamePopup);
        minigame->onMinigameClosed.Remove(this, &MinigamePanel::ReturnToGamePanel);
        minigame->onPlayerLose.Remove(this, &MinigamePanel::ShowLoseBanner);
        minigame->onPlayerWin.Remove(this, &MinigamePanel::ShowWinBanner);
    }
}

void MinigamePanel::ShowWinBanner()
{
    m_quitMinigameBtn->GetObject().SetActive(false);
    m_winBanner->SetActive(true);
}

void MinigamePanel::ShowLoseBanner()
{
    m_quitMinigameBtn->GetObject().SetActive(false);
    m_loseBanner->SetActive(true);
}

void MinigamePanel::OpenMinigamePopup(bool won)
{
    AMinigameBehaviour* minigame = m_minigameBehaviour.Get();
    if (!minigame)
        return;
    const std::shared_ptr<IAdEvent> offer = minigame->adEvent();
    // The cast is unchecked: a minigame hosted here must supply an offer, and it must be a
    // MinigameAdEvent. The result is written before the popup receives the offer.
    static_cast<MinigameAdEvent&>(*offer).minigameWon = won;
    // A second finish from the same game then opens no second popup. Init subscribes again for the
    // next game.
    minigame->onMinigameFinished.Remove(this, &MinigamePanel::OpenMinigamePopup);
    minigame->HideMinigameNonBannerUI();
    m_modalCanvasGroup->m_alpha = 1;
    AdPopup& popup = UIManager().OpenPopup<AdPopup>(0, false);
    popup.SetCanClick(true);
    popup.Init(offer);
    // The verdict stays in full over the backdrop, above the card.
    Object& banner = won ? *m_winBanner : *m_loseBanner;
    // With the banner's lower edge at 900 and a gap of 40, the popup is given 860.
    popup.KeepClearAbove(banner.Get<RectTransform>().ScreenRect().min.y - m_offerGap);
    AdPopup::onAdPopupClosed.AddIfAbsent(this, &MinigamePanel::OnMinigamePopupClosed);
}

void MinigamePanel::OnQuitMinigameClicked() { onCancelMinigame.Raise(); }

bool MinigamePanel::OnBackAction()
{
    onCancelMinigame.Raise();
    return false;
}

void MinigamePanel::OnMinigamePopupClosed()
{
    // The event is shared by every AdPopup, so listening ends with this offer; a later popup's
    // closing must not be reported as the minigame's.
    AdPopup::onAdPopupClosed.Remove(this, &MinigamePanel::OnMinigamePopupClosed);
    onMinigamePopupClosed.Raise();
}

void MinigamePanel::ReturnToGamePanel()
{
    // Without a minigame the cleanup is skipped, but the way back to the game panel still runs.
    // Unsubscribe comes first because it finds the minigame through the handle that is cleared
    // last.
    if (m_minigameBehaviour) {
        Unsubscribe();
        m_minigameBehaviour->DestroyMinigameUI();
        m_minigameBehaviour = {};
    }
    CameraManager::ReturnToGameCamera();
    UIManager().ShowTopCanvas<MoneyTopCanvas>();
    UIManager().OpenPanel<GamePanel>({.showDelay = 0,
                                      .showInstant = false,
                                      .pushHistory = true,
                                      .additive = false,
                                      .closePreviousInstant = false,
                                      .closeAndOpenSimultaneous = true});
    UIManager().SetCurrentPanelAsRoot();
    Close(0, true);
}

Routine MinigamePanel::ShowPanelCR(float delay, bool instant)
{
    SetCanClick(false);
    if (delay != 0)
        co_await Seconds(delay);
    // Hidden at once and then shown, so that the container's entrance starts from its hidden state
    // even if it was already visible.
    SetContainerVisible(false, true);
    SetContainerVisible(true, false);
    // A fade left over from HidePanelCR would go on pulling the alpha towards 0 after it is set to
    // 1 below.
    m_fadeTween.Kill();
    m_canvasGroup->m_isInteractable = true;
    m_canvasGroup->m_blocksPointer = true;
    m_canvasGroup->m_alpha = 1;
    if (!instant)
        co_await Seconds(m_showDuration);
    OnShowFinished();
}

Routine MinigamePanel::HidePanelCR(float delay, bool instant)
{
    SetCanClick(false);
    if (delay != 0)
        co_await Seconds(delay);
    m_fadeTween.Kill();
    m_canvasGroup->m_isInteractable = false;
    m_canvasGroup->m_blocksPointer = false;
    m_fadeTween = Tweens::Fade(m_canvasGroup.Get(), 0, m_hideDuration);
    // Instant skips only the wait: the fade has been started either way, and OnHideFinished
    // follows without waiting for it.
    if (!instant)
        co_await Seconds(m_hideDuration);
    OnHideFinished();
}

}  // namespace Quillo::Scene::MainScene::UI
