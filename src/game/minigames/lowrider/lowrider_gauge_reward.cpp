/*
 * Switches a gauge icon between grey and coloured, and pulses the coloured one on the beat.
 * Reaching the step scales the pivot while the beat punches the icon itself, each with its own
 * tween, so neither cancels the other.
 */
#include "game/minigames/lowrider/lowrider_gauge_reward.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"

namespace Quillo {
namespace {

constexpr float kReachedScale = 1.15f;
constexpr float kReachedDuration = 0.5f;
constexpr float kDroppedDuration = 1;
constexpr float kBeatPunch = 0.15f;
constexpr float kBeatPunchDuration = 0.3f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

void LowriderGaugeReward::OnCreate()
{
    LowriderMinigameBehaviour::onBeatAction.Add(this, &LowriderGaugeReward::OnBeat);
}

void LowriderGaugeReward::SetValidatedStatus(bool validated, bool forceUpdate)
{
    // Forcing sets the images again even when the state has not changed.
    if (validated == m_rewardValidated && !forceUpdate)
        return;
    m_bounceTween.Kill();
    m_icon->SetEnabled(validated);
    m_iconGreyScale->SetEnabled(!validated);
    Transform& pivot = m_bouncePivot->GetTransform();
    // Only the passage from grey to coloured bounces. Under a forced update the particles are
    // stopped and not replayed.
    if (validated && !m_rewardValidated) {
        if (m_CollectPS) {
            m_CollectPS->Stop();
            if (!forceUpdate)
                m_CollectPS->Play();
        }
        pivot.SetLocalScale(1);
        m_bounceTween = Tweens::Scale(&pivot, kReachedScale, kReachedDuration).SetEase(m_bounceCurve);
    } else if (!validated) {
        m_bounceTween = Tweens::Scale(&pivot, 1, kDroppedDuration).SetEase(Ease::Linear);
    }
    m_rewardValidated = validated;
}

void LowriderGaugeReward::OnBeat()
{
    if (!m_rewardValidated)
        return;
    m_iconBounceTween.Kill();
    Transform& icon = m_icon->GetTransform();
    // A punch killed midway leaves the icon at an odd scale, which would then become the base of
    // the next one.
    icon.SetLocalScale(1);
    m_iconBounceTween =
        Tweens::PunchScale(&icon, Vec3(kBeatPunch), kBeatPunchDuration, kPunchVibrato, kPunchElasticity);
}

}  // namespace Quillo
