/*
 * Shows a pointing hand on a button and animates it by scale. ShowOn creates it, Dismiss shrinks
 * it and then calls Destroy, and Destroy removes it at once. All three share one tween, so each
 * stops the old one first.
 */
#include "game/ui/main_scene/upgrades/tutorial_finger.h"

#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/platform/screen.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"

namespace Quillo::Scene::MainScene::UI {

void TutorialFinger::ShowOn(Transform& button)
{
    Destroy();
    m_btnTutoGO = ApplicationManager::Assets().btnUpgradeTutoGO.Instantiate(&button);
    // The hand hangs towards the middle of the screen, so that one by its edge stays in sight.
    if (const auto* rect = button.GetObject().Find<RectTransform>();
        rect && rect->ScreenRect().Center().x > Screen::Size().x / 2)
        m_btnTutoGO->SetLocalScale({-1, 1, 1});
    m_fingerTutoTfm = At(m_btnTutoGO->Children(), 0);
    // The hand grows from nothing to 0.8, then swings between 0.8 and 0.6 until stopped.
    m_fingerTutoTfm->SetLocalScale(0);
    m_fingerTween = Tweens::Scale(m_fingerTutoTfm, 0.8f, 0.4f).SetEase(Ease::InOutQuad).OnComplete(this, [this] {
        m_fingerTween =
            Tweens::Scale(m_fingerTutoTfm, 0.6f, 0.6f).SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::Yoyo);
    });
}

void TutorialFinger::Dismiss()
{
    // The pulse loops forever, so it must be killed before the shrink can run.
    m_fingerTween.Kill();
    m_fingerTween = Tweens::Scale(m_fingerTutoTfm, 0, 0.2f).OnComplete(this, &TutorialFinger::Destroy);
}

void TutorialFinger::Destroy()
{
    m_fingerTween.Kill();
    if (m_btnTutoGO)
        m_btnTutoGO->Destroy();
}

}  // namespace Quillo::Scene::MainScene::UI
