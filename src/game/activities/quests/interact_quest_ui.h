#pragma once

#include "game/activities/interactions/interact_ui.h"

namespace Quillo {

class Label;
class MoveAndFadeRectTransform;
class QuestInteractEvent;
class QuestStep;

/// A giver's content in the interaction popup: his offer with its reward while no quest runs, and otherwise the
/// question of the running step, with a continue (or validate) button and, when the step allows it, a cancel button.
class InteractQuestUI final : public InteractUI {
public:
    Handle<MoveAndFadeRectTransform> m_acceptContainerMoveAndFade;
    Handle<Label> m_descriptionTMP;
    Handle<Label> m_rewardValueTMP;
    Handle<MoveAndFadeRectTransform> m_additionalContainerMoveAndFade;
    Handle<Label> m_additionalDescriptionTxt;
    Handle<UI::PushButton> m_continueBtn;
    Handle<InteractCancelBtn> m_cancelBtn;

    static constexpr std::string_view kValidate = "VALIDATE";
    static constexpr std::string_view kContinue = "CONTINUE";

    void Init(std::shared_ptr<IInteractEvent> interactEvent, Scene::MainScene::UI::InteractPopup& popup) override;

    /// The player's current step, or null.
    QuestStep* CurrentQuestStep() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnClickContinueBtn();
    void OnClickCancelBtn();
    void ClosePopup();
    /// Keeps the giver and the player in view above the offer.
    void FrameGiver();

    std::shared_ptr<QuestInteractEvent> m_questEvent;
};

}  // namespace Quillo
