#pragma once

#include "game/activities/interactions/interact_ui.h"
#include "game/core/app/rewarded_video_event.h"

#include <vector>

namespace Quillo {

class ChoiceInteractEvent;

/// The three options of a choice as buttons. The first is paid by a video, every time; the others are free.
class InteractChoiceUI final : public InteractUI {
public:
    std::vector<Handle<UI::PushButton>> m_optionButtonList;  ///< Three.

    void Init(std::shared_ptr<IInteractEvent> interactEvent, Scene::MainScene::UI::InteractPopup& popup) override;

    void OnOptionClicked(int btnIndex);
    bool CanClick() const { return m_canClick; }

private:
    void OnCreate() override;

    void OnClickRVBtn(int btnIndex);
    void WatchAdRV(RewardedVideoEvent result);
    void ClosePopup();

    std::shared_ptr<ChoiceInteractEvent> m_choiceInteractEvent;
    bool m_canClick = false;
};

}  // namespace Quillo
