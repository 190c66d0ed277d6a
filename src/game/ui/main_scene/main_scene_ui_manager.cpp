/*
 * Sets up the popup layer from the configuration, fades the panel and top layers together, and
 * runs a frame counter that follows the player's saved setting. The setting is applied at start
 * and again whenever its event is raised, with m_frameCounter telling whether the counter already
 * runs.
 */
#include "game/ui/main_scene/main_scene_ui_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/main_scene_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"

#include <fmt/format.h>

namespace Quillo::Scene::MainScene::UI {
namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

MainSceneManager* MainSceneUIManager::SceneManager() const
{
    return dynamic_cast<MainSceneManager*>(AUIManager::SceneManager());
}

void MainSceneUIManager::OnCreate()
{
    AUIManager::OnCreate();
    GameDatas::onFPSCounterVisibilityUpdated.Add(this, &MainSceneUIManager::ApplyFrameCounterSetting);
}

void MainSceneUIManager::OnStart()
{
    const bool showsPopups = ApplicationManager::Config().idleArcade.useUIPopup;
    // Alpha alone would leave an invisible layer that still catches touches, so all three go
    // together.
    m_popUpCanvasGroup->m_alpha = showsPopups ? 1 : 0;
    m_popUpCanvasGroup->m_isInteractable = showsPopups;
    m_popUpCanvasGroup->m_blocksPointer = showsPopups;

    // The setting's event may have started the counter before this runs; its text is then left
    // alone.
    if (!m_frameCounter.IsRunning())
        m_fpsLabel->SetText("");
    ApplyFrameCounterSetting();
}

void MainSceneUIManager::FadeGameUI(float alpha)
{
    // A fade still running is stopped first, so hiding and showing in quick succession do not pull
    // the same alphas both ways.
    m_sequence.Kill();
    m_sequence = Tweens::Sequence(this)
                     .Append(Tweens::Fade(m_panelCanvasGroup, alpha, kFadeTime).SetEase(Ease::OutQuart))
                     .Join(Tweens::Fade(m_topUiCanvasGroup, alpha, kFadeTime).SetEase(Ease::OutQuart));
}

void MainSceneUIManager::ApplyFrameCounterSetting()
{
    const bool isWanted = ApplicationManager::Datas().isFPSCounterVisible();
    // Keeps a repeated event from starting a second counter on the same label.
    if (isWanted == m_frameCounter.IsRunning())
        return;

    m_fpsLabel->SetText("");
    m_fpsLabel->GetObject().SetActive(isWanted);
    if (isWanted)
        m_frameCounter = StartRoutine(FrameCounterCR());
    else
        m_frameCounter.Stop();
}

Routine MainSceneUIManager::FrameCounterCR()
{
    for (;;) {
        // Frames passed in one second are the rate: from frame 1000 to frame 1060 the label reads
        // "60fps". It stays empty for the first second.
        const uint64_t firstFrame = Time::Frame();
        co_await RealSeconds(1);
        m_fpsLabel->SetText(fmt::format("{}fps", Time::Frame() - firstFrame));
    }
}

}  // namespace Quillo::Scene::MainScene::UI
