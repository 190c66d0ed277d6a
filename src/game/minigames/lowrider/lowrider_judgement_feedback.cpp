/*
 * Shows one judgement label at a time and animates the group that holds them. AnimateJudgement,
 * called through the station's onComputeNote, first undoes what the last animation left, then
 * plays either a fall for a miss or a punch and a slow fade for a hit. One sequence is kept, so a
 * new note replaces the feedback of the one before.
 */
#include "game/minigames/lowrider/lowrider_judgement_feedback.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr float kMissPunch = 0.1f;
constexpr float kMissPunchDuration = 0.2f;
constexpr float kMissFallDuration = 1.5f;
constexpr float kGoodPunch = 0.14f;
constexpr float kPerfectPunch = 0.2f;
constexpr float kHitPunchDuration = 0.3f;
constexpr float kHitFadeDelay = 1;
constexpr float kHitFadeDuration = 2;

}  // namespace

void LowriderJudgementFeedback::OnCreate()
{
    // Taken before anything has moved the group, as each animation starts from here.
    m_startPos = m_rectTfmParent->AnchoredPosition();
    Show(TimingJudgement::NONE);
    LowriderMinigameBehaviour::onComputeNote.Add(this, &LowriderJudgementFeedback::AnimateJudgement);
}

void LowriderJudgementFeedback::Show(TimingJudgement judgement)
{
    // The judgement's value is the index of its object in the array; NONE hides them all.
    for (size_t i = 0; i < m_judgementGOArray.size(); ++i) {
        if (m_judgementGOArray[i])
            m_judgementGOArray[i]->SetActive(i == size_t(judgement) && judgement != TimingJudgement::NONE);
    }
}

void LowriderJudgementFeedback::AnimateJudgement(TimingJudgement judgement, int combo)
{
    // The last sequence may have been cut while faded, fallen and turned, so alpha, position,
    // scale and rotation are all put back.
    m_seq.Kill();
    m_canvasGroup->m_alpha = 1;
    m_rectTfmParent->SetAnchoredPosition(m_startPos);
    Transform& group = m_rectTfmParent->GetTransform();
    group.SetLocalScale(1);
    group.SetLocalRotation(kNoRotation);
    Show(judgement);
    if (!IsKnown(judgement) || judgement == TimingJudgement::NONE)
        return;

    const auto& config = LowriderMinigameBehaviour::Config();
    TweenSequence seq = Tweens::Sequence(this);
    // The punch, the fade, the fall and the turn start together, and the last three run for the
    // same 1.5 seconds.
    if (!IsHit(judgement)) {
        seq.Append(Tweens::PunchScale(&group, Vec3(kMissPunch), kMissPunchDuration, 0, 0))
            .Join(Tweens::Fade(m_canvasGroup.Get(), 0, kMissFallDuration).SetEase(Ease::Linear))
            .Join(Tweens::AnchoredMove(m_rectTfmParent.Get(), m_startPos + config.missFallJudgementOffset,
                                       kMissFallDuration)
                      .SetEase(Ease::InQuad))
            .Join(Tweens::LocalRotate(&group, config.missFallJudgementRot, kMissFallDuration).SetEase(Ease::Linear));
        m_seq = seq;
        return;
    }
    const size_t label = size_t(judgement);
    if (HasIndex(m_tmpArray, int(label)) && m_tmpArray[label]) {
        // A combo of 1 shows the name alone; a combo of 3 adds "x3", if the config allows it.
        const bool withCombo = combo > 1 && config.judgementShowCombo;
        const std::string_view name = NameOf(judgement);
        m_tmpArray[label]->SetText(withCombo ? fmt::format("{} x{}", name, combo) : std::string(name));
    }
    const float punch = judgement == TimingJudgement::PERFECT ? kPerfectPunch : kGoodPunch;
    // The fade starts along with the punch but waits 1 second, so the label is gone after 3
    // seconds.
    seq.Append(Tweens::PunchScale(&group, Vec3(punch), kHitPunchDuration, 0, 0))
        .Join(Tweens::Fade(m_canvasGroup.Get(), 0, kHitFadeDuration).SetDelay(kHitFadeDelay).SetEase(Ease::Linear));
    m_seq = seq;
}

}  // namespace Quillo
