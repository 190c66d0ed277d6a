/*
 * Fills the interaction popup for a quest giver with one of two parts: the offer with its reward,
 * or the question about the step in progress. Init hides both parts and then picks one from the
 * manager's state as it stands at that moment. The buttons act on the manager or the current step
 * and then close the popup, and a quest that ends while the question stands closes it too. The
 * listeners and the camera framing last until OnDisable.
 */
#include "game/activities/quests/interact_quest_ui.h"

#include "engine/canvas/board.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_manager.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo {
namespace {

void ShowPart(MoveAndFadeRectTransform* part, bool visible)
{
    if (!part)
        return;
    part->GetObject().SetActive(visible);
    if (visible) {
        // Put into the hidden state first, so that the second call has a change to show even if
        // the part was visible before.
        part->SetVisible(false, true);
        part->SetVisible(true);
    }
}

}  // namespace

QuestStep* InteractQuestUI::CurrentQuestStep() const { return QuestManager::CurrentStep(); }

void InteractQuestUI::Init(std::shared_ptr<IInteractEvent> interactEvent, Scene::MainScene::UI::InteractPopup& popup)
{
    // The base gets its copy of the pointer before the next line moves it away.
    InteractUI::Init(interactEvent, popup);
    // Null for an event of another kind, which is then treated as a giver without a quest.
    m_questEvent = std::dynamic_pointer_cast<QuestInteractEvent>(std::move(interactEvent));
    for (MoveAndFadeRectTransform* part :
         {m_acceptContainerMoveAndFade.Get(), m_additionalContainerMoveAndFade.Get()}) {
        if (part) {
            part->SetVisible(false, true);
            part->GetObject().SetActive(false);
        }
    }
    const QuestManager* manager = QuestManager::Instance().Get();
    // Without a manager no quest counts as running, so the offer part is shown. The same part is
    // the fallback when the state is not ready but there is no current step.
    const bool ready = !manager || manager->currentQuestState() == QuestManager::CurrentQuestState::ReadyToStartQuest;
    const QuestStep* step = CurrentQuestStep();
    if (!ready && step) {
        ShowPart(m_additionalContainerMoveAndFade.Get(), true);
        if (m_cancelBtn)
            m_cancelBtn->GetObject().SetActive(step->isCancelable);
        if (m_additionalDescriptionTxt)
            m_additionalDescriptionTxt->SetText(step->additionalUIDescription.empty() ? QuestStep::kDefaultQuestion
                                                                                      : step->additionalUIDescription);
        if (m_continueBtn)
            m_continueBtn->SetText(step->needUIToValidate ? kValidate : kContinue);
        return;
    }
    ShowPart(m_acceptContainerMoveAndFade.Get(), true);
    // A giver without quests, or a quest without steps, offers nothing.
    const Quest* quest = m_questEvent ? m_questEvent->GetQuest() : nullptr;
    const bool offers = quest && !quest->questSteps.empty();
    if (m_descriptionTMP)
        m_descriptionTMP->SetText(offers ? quest->globalQuestDescription : "");
    if (m_rewardValueTMP)
        m_rewardValueTMP->SetText(offers ? "+" + quest->RewardValue() : "");
    FrameGiver();
}

void InteractQuestUI::FrameGiver()
{
    // The offer stands between the player and the popup's button, so the view keeps the giver and the player over it.
    constexpr float kAboveOffer = 40;  ///< Canvas pixels.
    AInteractBehaviour* giver = m_questEvent ? m_questEvent->Owner() : nullptr;
    if (!giver || !m_acceptContainerMoveAndFade)
        return;
    // Measured after Init has activated the container; with its top at 500, the giver and the
    // player get the room above 540.
    const float top = m_acceptContainerMoveAndFade->GetObject().Get<RectTransform>().ScreenRect().max.y;
    CameraManager::Frame(&giver->GetTransform(), Board::RoomAbove(top + kAboveOffer));
}

void InteractQuestUI::OnEnable()
{
    // A question about a quest that has ended meanwhile is answered by nothing.
    QuestManager::onQuestOver.Add(this, [this](bool) {
        if (m_additionalContainerMoveAndFade && m_additionalContainerMoveAndFade->GetObject().IsActiveSelf())
            ClosePopup();
    });
    if (m_continueBtn)
        m_continueBtn->onClick.Add(this, &InteractQuestUI::OnClickContinueBtn);
    if (m_cancelBtn)
        m_cancelBtn->onClick.Add(this, &InteractQuestUI::OnClickCancelBtn);
}

void InteractQuestUI::OnDisable()
{
    // Ends the framing set by FrameGiver, which would otherwise outlast the popup.
    CameraManager::Frame(nullptr);
    QuestManager::onQuestOver.RemoveAll(this);
    if (m_continueBtn)
        m_continueBtn->onClick.Remove(this, &InteractQuestUI::OnClickContinueBtn);
    if (m_cancelBtn)
        m_cancelBtn->onClick.Remove(this, &InteractQuestUI::OnClickCancelBtn);
}

void InteractQuestUI::OnClickContinueBtn()
{
    // The step is looked up again at the click, since it may have changed after Init. One that
    // needs no validation is left alone, and the button only closes the popup.
    if (QuestStep* step = CurrentQuestStep(); step && step->needUIToValidate)
        step->ApplyStepCompleteReaction();
    ClosePopup();
}

void InteractQuestUI::OnClickCancelBtn()
{
    if (QuestManager* manager = QuestManager::Instance().Get())
        manager->AbortQuest();
    ClosePopup();
}

void InteractQuestUI::ClosePopup()
{
    if (m_popup)
        m_popup->Close(0, false);
}

}  // namespace Quillo
