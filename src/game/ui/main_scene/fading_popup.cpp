/*
 * Gives popups the shared steps of showing and hiding: BeginCR prepares either one, FadeCR moves
 * the opacity.
 */
#include "game/ui/main_scene/fading_popup.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"

namespace Quillo::Scene::MainScene::UI {

MainSceneUIManager& AFadingPopup::UIManager() const { return static_cast<MainSceneUIManager&>(AUIPopup::UIManager()); }

Routine AFadingPopup::BeginCR(bool shows, float delay)
{
    // Neither coroutine here allows clicks again, so that falls to whoever runs them.
    SetCanClick(false);
    m_canvasGroup->m_blocksPointer = shows;
    SoundManager::Instance()->PlaySound(shows ? SoundKeys::UI::SwooshOpen : SoundKeys::UI::SwooshClose);
    if (delay != 0)
        co_await Seconds(delay);
}

Routine AFadingPopup::FadeCR(bool shows, bool instant)
{
    const float duration = shows ? m_showDuration : m_hideDuration;
    // Stops a fade still under way, so a hide during a show does not fight it over the opacity.
    m_tweenSequence.Kill();
    m_tweenSequence = Tweens::Fade(m_canvasGroup, shows ? 1 : 0, duration).SetEase(Ease::OutQuart);
    if (!instant)
        co_await Seconds(duration);
}

}  // namespace Quillo::Scene::MainScene::UI
