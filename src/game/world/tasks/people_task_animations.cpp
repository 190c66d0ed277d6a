/*
 * Plays the robberies that happen to people: who is frightened, who cries and recovers, which loot
 * disappears and which pose the worker holds. TaskAnimation calls StopAllEvents on every change of
 * state, so that override lets go of the old pose, and the override for the new state then sets
 * its own scene. Loot is hidden only when a run is done and comes back when the station leaves
 * Done, so a cancelled run has none to return. An override of the done step or of the return from
 * Done replaces the base version, and so calls AnimateTaskDone or PlayTaskReadyTween itself.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/characters/character.h"
#include "game/characters/skins/character_skin.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/tasks/task_animations.h"

// The scenes in which people are robbed: hold-ups, a beating, a seller, a shaken passer-by, and plain theft.

namespace Quillo {
namespace {

// Each animator draws its own pace between these two, so that people who share a clip drift apart
// instead of moving in step.
constexpr float kLeastSpeed = 0.9f;
constexpr float kMostSpeed = 1.1f;
constexpr float kStandStretch = 1.05f;
constexpr float kStandShakeTime = 0.2f;

constexpr std::string_view kRobbed = "Robbed";
constexpr std::string_view kFinishRobbery = "FinishRobbery";
constexpr std::string_view kDoneCrying = "DoneCrying";

// StopAllEvents and AnimateTaskProgress both ask here, so the flag that goes up is the one that
// comes down. If m_shootUp changed during a run, the other flag would be cleared and the first
// would stay set.
std::string_view GunPose(bool shootUp) { return shootUp ? "Shootup" : "ShootDown"; }

}  // namespace

void RobbedCrowd::VarySpeeds() const
{
    for (const Handle<Animator>& animator : m_crowdAnimators) {
        // A handle that no longer leads to an animator is passed over, and the rest of the crowd
        // still gets its pace.
        if (animator)
            animator->SetFloat("SpeedMult", Random().Range(kLeastSpeed, kMostSpeed));
    }
}

void RobbedCrowd::SetRobbed(bool robbed) const
{
    for (const Handle<Animator>& animator : m_crowdAnimators) {
        if (animator)
            animator->SetBool(kRobbed, robbed);
    }
}

void RobbedCrowd::Finish() const
{
    SetAllActive(m_objectsToSteal, false);
    for (const Handle<Animator>& animator : m_crowdAnimators) {
        if (!animator)
            continue;
        animator->SetTrigger(kFinishRobbery);
        // Recover does not touch this flag, and the way back from Done does not pass through
        // SetRobbed(false). Left set here, it would still be on when the station is ready again.
        animator->SetBool(kRobbed, false);
    }
}

void RobbedCrowd::Recover() const
{
    SetAllActive(m_objectsToSteal, true);
    for (const Handle<Animator>& animator : m_crowdAnimators) {
        if (animator)
            animator->SetTrigger(kDoneCrying);
    }
}

// The hold-up.

void HoldUpTaskAnimation::OnCreate()
{
    // The base puts the scene at rest from here, which already reaches SetRobbed and StopAlarm;
    // with no alarm started yet, the handle is empty and StopAlarm stops nothing.
    TaskAnimation::OnCreate();
    // The alarm rings from the shop, or from the station when no shop is named.
    m_playSoundOptions =
        PlaySoundOptions::ThreeDimensional(m_taskTransform ? m_taskTransform->Position() : GetTransform().Position());
    m_crowd.VarySpeeds();
}

// The alarm is left ringing here; the cancelled and the done step that follow stop it themselves.
void HoldUpTaskAnimation::StopAllEvents() { SetWorkerPose("Shootup", false, true); }

void HoldUpTaskAnimation::AnimateTaskReadyFromDone()
{
    PlayTaskReadyTween();
    m_crowd.Recover();
}

void HoldUpTaskAnimation::AnimateReturnToTaskReadyFromDoing()
{
    m_crowd.SetRobbed(false);
    StopAlarm();
}

void HoldUpTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose("Shootup", true, true);
    m_crowd.SetRobbed(true);
    // The handle is overwritten below, so an earlier alarm has to be stopped while it can still be
    // reached.
    StopAlarm();
    AudioSource* alarm = SoundManager::Instance()->PlaySound(SoundKeys::Sfx::Alarm, m_playSoundOptions);
    m_taskAudioSource = alarm;
    // Without a source the handle is empty, and StopAlarm tests that before it compares the
    // number.
    m_alarmPlayback = alarm ? alarm->PlaybackId() : 0;
}

void HoldUpTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    m_crowd.Finish();
    StopAlarm();
}

// Stops the sound only if it is still this station's own. If playback 7 was noted and the source
// now carries 9, the sound belongs to somebody else and goes on.
void HoldUpTaskAnimation::StopAlarm()
{
    // The source goes back to the pool when the alarm has rung out, and may be ringing for somebody else by now.
    if (m_taskAudioSource && m_taskAudioSource->PlaybackId() == m_alarmPlayback && m_taskAudioSource->IsPlaying())
        SoundManager::Instance()->StopSound(m_taskAudioSource.Get());
    // Forgotten in either case, so a second call in a row finds nothing to stop.
    m_taskAudioSource = {};
}

// The beating.

void PunchPersonTaskAnimation::StopAllEvents() { SetWorkerPose("Punch", false, false); }

void PunchPersonTaskAnimation::AnimateTaskReadyFromDone()
{
    PlayTaskReadyTween();
    m_crowd.Recover();
}

void PunchPersonTaskAnimation::AnimateReturnToTaskReadyFromDoing() { m_crowd.SetRobbed(false); }

void PunchPersonTaskAnimation::AnimateTaskProgress()
{
    // No tool goes with this pose: the last argument keeps SetWorkerPose from showing or hiding
    // one.
    SetWorkerPose("Punch", true, false);
    m_crowd.SetRobbed(true);
}

void PunchPersonTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    m_crowd.Finish();
}

// The crowd at gunpoint.

void RobCrowdTaskAnimation::OnCreate()
{
    TaskAnimation::OnCreate();
    m_crowd.VarySpeeds();
}

void RobCrowdTaskAnimation::StopAllEvents() { SetWorkerPose(GunPose(m_shootUp), false, true); }

void RobCrowdTaskAnimation::AnimateTaskReadyFromDone()
{
    PlayTaskReadyTween();
    m_crowd.Recover();
}

void RobCrowdTaskAnimation::AnimateReturnToTaskReadyFromDoing() { m_crowd.SetRobbed(false); }

void RobCrowdTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose(GunPose(m_shootUp), true, true);
    m_crowd.SetRobbed(true);
}

void RobCrowdTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    m_crowd.Finish();
}

// The seller at his cart.

void RobHotDogSellerTaskAnimation::OnCreate()
{
    // Read before the base call, because that already runs AnimateReturnToTaskReadyFromDoing,
    // which scales the stand to this value. Read afterwards, a stand authored at 0.8 would be sent
    // to the default of 1.
    if (m_standTFM)
        m_baseStandYScale = m_standTFM->LocalScale().y;
    TaskAnimation::OnCreate();
}

void RobHotDogSellerTaskAnimation::OnDestroy()
{
    TaskAnimation::OnDestroy();
    // The tremble loops forever, so it would not end by itself when the scene goes.
    m_standTransformTween.Kill();
}

void RobHotDogSellerTaskAnimation::StopAllEvents() { SetWorkerPose(GunPose(m_shootUp), false, true); }

void RobHotDogSellerTaskAnimation::AnimateTaskReadyFromDone()
{
    PlayTaskReadyTween();
    if (m_sellerAnimator)
        m_sellerAnimator->SetTrigger(kDoneCrying);
}

void RobHotDogSellerTaskAnimation::AnimateReturnToTaskReadyFromDoing()
{
    // The endless tremble must end first, or two tweens would pull at the same scale.
    m_standTransformTween.Kill();
    m_standTransformTween = Tweens::Scale(m_standTFM.Get(), Axis::Y, m_baseStandYScale, kReturnTime);
    if (m_sellerAnimator)
        m_sellerAnimator->SetBool(kRobbed, false);
}

void RobHotDogSellerTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose(GunPose(m_shootUp), true, true);
    if (m_sellerAnimator)
        m_sellerAnimator->SetBool(kRobbed, true);
    m_standTransformTween.Kill();
    // The target is reckoned from the authored height, not the present one, so repeated runs do
    // not add up. A height of 2 swings towards 2.1 in 0.2 s and back in another 0.2 s.
    m_standTransformTween = Tweens::Scale(m_standTFM.Get(), Axis::Y, m_baseStandYScale * kStandStretch, kStandShakeTime)
                                .SetEase(Ease::InOutBack)
                                .SetLoops(kForever, Loop::Yoyo);
}

void RobHotDogSellerTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    m_standTransformTween.Kill();
    if (!m_sellerAnimator)
        return;
    // The same pair as in RobbedCrowd::Finish, for a single person and with no loot to hide.
    m_sellerAnimator->SetTrigger(kFinishRobbery);
    m_sellerAnimator->SetBool(kRobbed, false);
}

// The hotel.

void RobHotelTaskAnimation::StopAllEvents() { SetWorkerPose("Steal", false, false); }

void RobHotelTaskAnimation::AnimateTaskReadyFromDone()
{
    PlayTaskReadyTween();
    SetAllActive(m_objectsToSteal, true);
}

// A cancelled run needs no step of its own here: StopAllEvents ends the pose, and nothing else has
// changed yet.
void RobHotelTaskAnimation::AnimateTaskProgress() { SetWorkerPose("Steal", true, false); }

void RobHotelTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    SetAllActive(m_objectsToSteal, false);
}

// The shaken passer-by.

void ShakePeopleTaskAnimation::StopAllEvents()
{
    if (!Worker())
        return;
    SetWorkerPose("Strungle", false, false);
    // This kind does not override the cancelled step, so the victim is released here.
    if (m_robbedAnimator)
        m_robbedAnimator->SetBool(kRobbed, false);
    if (m_useIK)
        ClearHandTargets();
}

void ShakePeopleTaskAnimation::AnimateTaskReadyFromDone()
{
    PlayTaskReadyTween();
    SetAllActive(m_objectsToSteal, true);
    if (m_robbedAnimator)
        m_robbedAnimator->SetTrigger(kDoneCrying);
}

void ShakePeopleTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose("Strungle", true, false);
    if (m_robbedAnimator)
        m_robbedAnimator->SetBool(kRobbed, true);
    Character* worker = Worker();
    // The worker's pose and the victim's fright are set by now; only the placing of the hands
    // needs a skin.
    if (!m_useIK || !worker || !worker->characterSkin)
        return;
    CharacterSkin& skin = *worker->characterSkin;
    skin.hasIK = true;
    skin.leftHandtarget = m_leftHandIKTarget;
    skin.rightHandTarget = m_rightHandIKTarget;
}

void ShakePeopleTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    if (m_robbedAnimator) {
        // Cleared once more because StopAllEvents returns early when the station has no worker.
        m_robbedAnimator->SetBool(kRobbed, false);
        m_robbedAnimator->SetTrigger(kFinishRobbery);
    }
    SetAllActive(m_objectsToSteal, false);
    if (!m_useIK)
        return;
    ClearHandTargets();
    if (Character* worker = Worker(); worker && worker->characterSkin)
        worker->characterSkin->hasIK = false;
}

void ShakePeopleTaskAnimation::ClearHandTargets() const
{
    Character* worker = Worker();
    if (!worker || !worker->characterSkin)
        return;
    worker->characterSkin->leftHandtarget = {};
    worker->characterSkin->rightHandTarget = {};
}

// Plain theft.

void StealThingsTaskAnimation::StopAllEvents() { SetWorkerPose("Steal", false, false); }

// The bop and the done effects come from the base unchanged; there is no loot to hide.
void StealThingsTaskAnimation::AnimateTaskProgress() { SetWorkerPose("Steal", true, false); }

}  // namespace Quillo
