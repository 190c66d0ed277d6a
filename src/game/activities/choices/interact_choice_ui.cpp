/*
 * Shows a choice's three options as buttons and passes the click on to its event. The free options
 * act at once and close the popup, while the first goes through a rewarded video and acts when the
 * reward comes. m_canClick is the lock that both paths share: Init opens it and a click shuts it.
 */
#include "game/activities/choices/interact_choice_ui.h"

#include "game/activities/choices/choice_interact_behaviour.h"
#include "game/core/app/main_scene_manager.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo {

void InteractChoiceUI::OnCreate()
{
    for (int i = 0; i < int(m_optionButtonList.size()); ++i) {
        // The index is captured by value, so each button keeps its own place in the list, which is
        // also the option's number.
        if (m_optionButtonList[i])
            m_optionButtonList[i]->onClick.Add(this, [this, i] { OnOptionClicked(i); });
    }
}

void InteractChoiceUI::Init(std::shared_ptr<IInteractEvent> interactEvent, Scene::MainScene::UI::InteractPopup& popup)
{
    InteractUI::Init(interactEvent, popup);
    // An event of another type gives null here; the buttons then keep their look and clicks do
    // nothing.
    m_choiceInteractEvent = std::dynamic_pointer_cast<ChoiceInteractEvent>(std::move(interactEvent));
    m_canClick = true;
    if (!m_choiceInteractEvent)
        return;
    const ChoiceInteractEvent& event = *m_choiceInteractEvent;
    const std::pair<const std::string*, const Sprite*> options[] = {
        {&event.firstOptionName, &event.firstOptionSprite},
        {&event.secondOptionName, &event.secondOptionSprite},
        {&event.thirdOptionName, &event.thirdOptionSprite},
    };
    for (size_t i = 0; i < std::size(options) && i < m_optionButtonList.size(); ++i) {
        if (UI::PushButton* button = m_optionButtonList[i].Get()) {
            button->SetText(*options[i].first);
            button->SetIcon(*options[i].second);
        }
    }
}

void InteractChoiceUI::OnOptionClicked(int btnIndex)
{
    if (!m_canClick || !m_choiceInteractEvent)
        return;
    // Shut before anything else happens, so a second tap cannot take another option.
    m_canClick = false;
    if (btnIndex == 0) {
        OnClickRVBtn(btnIndex);
        return;
    }
    m_choiceInteractEvent->OnOptionClicked(btnIndex);
    ClosePopup();
}

void InteractChoiceUI::OnClickRVBtn(int /*btnIndex*/)
{
    m_canClick = false;
    // If there is no scene or the video does not start, the lock opens again at once; otherwise it
    // waits for WatchAdRV.
    Scene::MainScene::MainSceneManager* scene = m_popup ? m_popup->UIManager().SceneManager() : nullptr;
    // The answer is bound to this content: it is dropped if the popup has let go of it meanwhile.
    if (!scene || !scene->ShowRewardedVideo({this, &InteractChoiceUI::WatchAdRV},
                                            m_choiceInteractEvent->GetInteractBtnEventName()))
        m_canClick = true;
}

void InteractChoiceUI::WatchAdRV(RewardedVideoEvent result)
{
    if (result == RewardedVideoEvent::Rewarded && m_choiceInteractEvent) {
        m_choiceInteractEvent->OnOptionClicked(0);
        ClosePopup();
    }
    // Reached on every result, so after an unrewarded video the player can retry or pick a free
    // option.
    m_canClick = true;
}

void InteractChoiceUI::ClosePopup()
{
    if (m_popup)
        m_popup->Close(0, false);
}

}  // namespace Quillo
