#pragma once

#include "engine/motion/tween.h"
#include "game/ui/ui_manager.h"

namespace Quillo {
class CanvasGroup;
class Label;
}  // namespace Quillo

namespace Quillo::Scene::MainScene {
class MainSceneManager;
}

namespace Quillo::Scene::MainScene::UI {

/// The main scene's interface: three layers that can be faded or hidden as wholes, and the frame counter.
class MainSceneUIManager final : public Quillo::UI::AUIManager {
public:
    Handle<CanvasGroup> m_panelCanvasGroup;
    Handle<CanvasGroup> m_topUiCanvasGroup;
    Handle<CanvasGroup> m_popUpCanvasGroup;
    Handle<Label> m_fpsLabel;

    /// Null when the stored one is of another kind.
    MainSceneManager* SceneManager() const;

    /// Both fade the panels and the top canvases, which go on taking touches.
    void HideGameUI() { FadeGameUI(0); }
    void ShowGameUI() { FadeGameUI(1); }

private:
    void OnCreate() override;
    void OnStart() override;

    void FadeGameUI(float alpha);
    void ApplyFrameCounterSetting();
    Routine FrameCounterCR();

    Tween m_sequence;
    RoutineHandle m_frameCounter;
};

}  // namespace Quillo::Scene::MainScene::UI
