/*
 * Gives popup contents their access to the game's settings, assets and saved data, and runs the
 * cancel button's delay. The button subscribes to its push button once, on creation, but restarts
 * the delay on each enable.
 */
#include "game/activities/interactions/interact_ui.h"

#include "engine/canvas/image.h"
#include "engine/motion/tweens.h"
#include "game/core/app/application_manager.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo {

GameConfig::GameSettings& InteractContext::gameConfig() { return ApplicationManager::Config().game; }

GameAssets& InteractContext::gameAssets() { return ApplicationManager::Assets(); }

GameDatas& InteractContext::gameData() { return ApplicationManager::Datas(); }

void InteractUI::Init(std::shared_ptr<IInteractEvent> interactEvent, Scene::MainScene::UI::InteractPopup& popup)
{
    // Sharing ownership keeps the event alive for as long as this content holds it.
    m_interactEvent = std::move(interactEvent);
    m_popup = &popup;
}

void InteractCancelBtn::OnCreate()
{
    if (m_pushButton)
        m_pushButton->onClick.Add(this, &InteractCancelBtn::OnClick);
}

void InteractCancelBtn::OnEnable()
{
    // Each showing starts over from an empty mask and a locked button, even if the last one was
    // cut short.
    m_cancelPreparationTween.Kill();
    if (m_cancelMaskImg)
        m_cancelMaskImg->m_fill = 0;
    if (m_pushButton)
        m_pushButton->SetInteractable(false);
    // The linear ease makes the mask an honest clock: it is half full after about 0.67 s, and the
    // button unlocks when it completes.
    m_cancelPreparationTween = Tweens::Value(this, 0, 1, kPreparationDuration,
                                             [this](float fill) {
                                                 if (m_cancelMaskImg)
                                                     m_cancelMaskImg->m_fill = fill;
                                             })
                                   .SetEase(Ease::Linear)
                                   .OnComplete(this, [this] {
                                       if (m_pushButton)
                                           m_pushButton->SetInteractable(true);
                                   });
}

void InteractCancelBtn::OnDisable() { m_cancelPreparationTween.Kill(); }

void InteractCancelBtn::OnClick() { onClick.Raise(); }

}  // namespace Quillo
