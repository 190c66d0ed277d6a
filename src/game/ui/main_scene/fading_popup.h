#pragma once

#include "engine/motion/tween.h"
#include "game/ui/ui_popup.h"

namespace Quillo {
class CanvasGroup;
}

namespace Quillo::Scene::MainScene::UI {

class MainSceneUIManager;

/// What the main scene's popups share: they swoosh, and fade as one group.
class AFadingPopup : public Quillo::UI::AClosablePopup {
public:
    Handle<CanvasGroup> m_canvasGroup;

    MainSceneUIManager& UIManager() const;

protected:
    /// Blocks clicks, sets whether the group takes the pointer, plays the swoosh and waits out the delay.
    Routine BeginCR(bool shows, float delay);
    /// Fades over the show or the hide duration, and waits for that unless `instant` is set.
    Routine FadeCR(bool shows, bool instant);

private:
    Tween m_tweenSequence;
};

}  // namespace Quillo::Scene::MainScene::UI
