/*
 * Runs the quest card from the quest manager's events and from counts sent through
 * onQuestUIUpdate. A started quest resets the card and brings it in if it was hidden; each count
 * then sets the gauge and picks an animation by comparing with the last count. A completed quest
 * celebrates and leaves after a delay, while one that ends otherwise leaves at once. The parts of
 * the card are optional, so each is tested before use.
 */
#include "game/ui/main_scene/quests/quest_container.h"

#include "engine/base/saturate.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/activities/quests/quest_manager.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"

#include <fmt/format.h>

namespace Quillo::Scene::MainScene::UI {
namespace {

constexpr float kPunch = 0.15f;
constexpr float kPunchTime = 0.5f;      ///< Seconds.
constexpr float kColorBackTime = 0.7f;  ///< Seconds.

void ShowIcon(Image* image, const Sprite& sprite)
{
    if (!image)
        return;
    image->m_sprite = sprite;
    image->GetObject().SetActive(bool(sprite));
}

}  // namespace

void QuestUI::SetNewQuestUI()
{
    const QuestStep* step = QuestManager::CurrentStep();
    // A delayed hide from the last quest would otherwise take the new one's card away.
    m_hide.Stop();
    if (m_backMoveAndFade)
        m_backMoveAndFade->SetVisible(false, true);
    m_bounceSeq.Kill();
    m_colorSeq.Kill();
    // The last count belongs to the old step. From zero, a step that opens at 3 of 10 already
    // bounces as progress.
    m_currentProgress = 0;
    if (m_tickGO)
        m_tickGO->SetActive(false);
    // Killing a tween leaves scale and colour wherever they were, so both are put back by hand.
    if (m_backgroundImg) {
        m_backgroundImg->GetTransform().SetLocalScale(1);
        m_backgroundImg->m_color = m_backColor;
    }
    if (m_gaugeImage)
        m_gaugeImage->m_color = m_gaugeColor;
    if (m_backMoveAndFade)
        m_backMoveAndFade->SetVisible(true);
    if (m_finishPS)
        m_finishPS->Stop();
    ShowIcon(m_questImage.Get(), step ? step->stepSprite() : Sprite{});
    ShowIcon(m_outlineQuestImage.Get(), step ? step->outlineStepSprite() : Sprite{});
    const std::string description = step ? step->stepDescription() : "";
    for (Label* label : {m_gaugeQuestDescription.Get(), m_textQuestDescription.Get()}) {
        if (label)
            label->SetText(description);
    }
}

void QuestUI::UpdateGaugeAndCounter(uint64_t required, uint64_t current)
{
    // Nothing required means a step without a count: it shows only its text, and returning early
    // also avoids a division by zero.
    const bool gauge = required > 0;
    if (m_gaugeMissionContainer)
        m_gaugeMissionContainer->SetActive(gauge);
    if (m_textOnlyMissionContainer)
        m_textOnlyMissionContainer->SetActive(!gauge);
    if (!gauge)
        return;
    if (m_gaugeImage)
        m_gaugeImage->m_fill = Clamp01(float(double(current) / double(required)));
    if (m_counter)
        m_counter->SetText(fmt::format("{}/{}", current, required));
    // With 12 required, going from 3 to 5 bounces, 5 again or a fall to 4 does nothing, and 12 or
    // more plays the completion, on every such update.
    if (current >= required)
        OnCompletedAnimation();
    else if (m_currentProgress < current)
        OnProgressBounceBack();
    m_currentProgress = current;
}

void QuestUI::Punch()
{
    m_bounceSeq.Kill();
    m_colorSeq.Kill();
    if (!m_backgroundImg)
        return;
    // Each punch starts from scale 1, so quick successive ones do not add up.
    m_backgroundImg->GetTransform().SetLocalScale(1);
    m_backgroundImg->m_color = m_validColor;
    m_bounceSeq = Tweens::PunchScale(&m_backgroundImg->GetTransform(), Vec3(kPunch), kPunchTime, 5, 0.5f);
}

void QuestUI::OnCompletedAnimation()
{
    if (m_gaugeImage)
        m_gaugeImage->m_color = m_gaugeCompletedColor;
    if (m_finishPS)
        m_finishPS->Restart();
    if (m_tickGO)
        m_tickGO->SetActive(true);
    // No tint back follows here: the background keeps m_validColor until SetNewQuestUI resets it.
    Punch();
}

void QuestUI::OnProgressBounceBack()
{
    Punch();
    // Has to come after Punch, which kills m_colorSeq and sets the colour that this fades from.
    if (m_backgroundImg)
        m_colorSeq = Tweens::Tint(m_backgroundImg.Get(), m_backColor, kColorBackTime).SetEase(Ease::Linear);
}

void QuestUI::HideAfterCompletion()
{
    // Played here as well because a step without a gauge never reaches it through
    // UpdateGaugeAndCounter.
    OnCompletedAnimation();
    m_hide.Stop();
    m_hide = StartRoutine(HideAfterCompletionCR());
}

Routine QuestUI::HideAfterCompletionCR()
{
    co_await Seconds(kHideDelay);
    SetVisible(false, false);
}

void QuestUI::SetVisible(bool visible, bool instant)
{
    if (!visible)
        m_hide.Stop();
    if (m_moveAndFade)
        m_moveAndFade->SetVisible(visible, instant);
}

bool QuestUI::IsVisible() const { return m_moveAndFade && m_moveAndFade->IsVisible(); }

std::string QuestUI::TimerText(float secondsLeft)
{
    // Fractions are dropped, so 125.9 gives 125 and reads 2:05. Zero, negative and NaN times read
    // 0:00, and an hour reads 60:00, as minutes are not carried over.
    const int whole = secondsLeft > 0 ? SaturatingCast<int>(secondsLeft) : 0;
    const int minutes = whole / 60;
    return fmt::format("{:d}:{:02d}", minutes, whole - 60 * minutes);
}

void QuestUI::OnUpdate()
{
    // Between two steps the card keeps the finished one's time.
    const QuestStep* step = QuestManager::CurrentStep();
    if (step && step->IsRunning() && m_timer)
        m_timer->SetText(TimerText(step->m_currentTimerValue));
}

void QuestUI::OnDestroy()
{
    m_bounceSeq.Kill();
    m_colorSeq.Kill();
}

void QuestContainer::OnCreate()
{
    onQuestUIUpdate.Add(this, &QuestContainer::UpdateCurrentQuestGaugeAndCounter);
    QuestManager::onQuestStarted.Add(this, &QuestContainer::UpdateQuestUI);
    QuestManager::onQuestOver.Add(this, &QuestContainer::HideQuestUI);
}

void QuestContainer::UpdateQuestUI()
{
    if (m_questUI)
        ActivateQuestUI(*m_questUI);
}

void QuestContainer::ActivateQuestUI(QuestUI& questUI)
{
    questUI.SetNewQuestUI();
    // A card already in view only changes its content. A hidden one is first set to its hidden
    // state at once, so that its entrance plays in full.
    if (!questUI.IsVisible()) {
        questUI.SetVisible(false, true);
        questUI.SetVisible(true, false);
    }
}

void QuestContainer::HideQuestUI(bool questIsCompleted)
{
    if (!m_questUI)
        return;
    if (questIsCompleted)
        m_questUI->HideAfterCompletion();
    else
        m_questUI->SetVisible(false, false);
}

void QuestContainer::UpdateCurrentQuestGaugeAndCounter(uint64_t required, uint64_t current)
{
    if (m_questUI)
        m_questUI->UpdateGaugeAndCounter(required, current);
}

}  // namespace Quillo::Scene::MainScene::UI
