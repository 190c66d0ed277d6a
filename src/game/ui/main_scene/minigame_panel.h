#pragma once

#include "engine/motion/tween.h"
#include "game/ui/ui_panel.h"

namespace Quillo {
class AMinigameBehaviour;
class CanvasGroup;
class RectTransform;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

class MainSceneUIManager;

/// Hosts a running minigame: its own screen in the container, a quit button, the win or lose banner at the result,
/// the reward offer once the game has ended, and the way back to the game panel once it has closed.
class MinigamePanel final : public Quillo::UI::AUIPanel {
public:
    Handle<CanvasGroup> m_modalCanvasGroup;  ///< The backdrop: clear during play, dark behind the offer.
    Handle<CanvasGroup> m_canvasGroup;
    Handle<Quillo::UI::PushButton> m_quitMinigameBtn;
    Handle<RectTransform> m_containerRectTransform;  ///< Holds the minigame's screen.
    Handle<Object> m_winBanner;
    Handle<Object> m_loseBanner;
    float m_offerGap = 40;  ///< Canvas pixels between the banner and the offer's card below it.

    /// Raised when the panel is enabled and disabled.
    static inline StaticEvent<> onMinigamePanelOpened;
    static inline StaticEvent<> onMinigamePanelClosed;
    /// The player asks to leave the minigame.
    static inline StaticEvent<> onCancelMinigame;
    /// The result offer has closed.
    static inline StaticEvent<> onMinigamePopupClosed;

    MainSceneUIManager& UIManager() const;

    /// Right after the panel opens, for the minigame it hosts.
    void Init(AMinigameBehaviour& minigame);
    void ShowWinBanner();
    void ShowLoseBanner();
    void OpenMinigamePopup(bool won);
    void OnQuitMinigameClicked();
    /// Asks the minigame to cancel; the panel stays until it has closed.
    bool OnBackAction() override;
    void ReturnToGamePanel();

    AMinigameBehaviour* Minigame() const { return m_minigameBehaviour.Get(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowPanelCR(float delay, bool instant) override;
    Routine HidePanelCR(float delay, bool instant) override;

    void OnMinigamePopupClosed();
    void Unsubscribe();

    Handle<AMinigameBehaviour> m_minigameBehaviour;
    Tween m_fadeTween;
};

}  // namespace Quillo::Scene::MainScene::UI
