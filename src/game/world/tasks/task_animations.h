#pragma once

#include "game/presentation/sound/play_sound_options.h"
#include "game/world/tasks/task_animation.h"

namespace Quillo {

class AudioSource;

// The thirteen robbery scenes. Each names the flag of the worker's animator that it holds while he works; the robbed
// object's wobble rests at its authored pose, which the absolute targets below are made for.

/// A safe cracked by its code: the door swings open and the loot inside is gone.
class CodeRobTaskAnimation final : public TaskAnimation {
public:
    std::vector<Handle<Object>> m_objectsToSteal;
    Handle<Transform> m_doorTransform;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void StopAllEvents() override;
    void AnimateTaskReadyFromDone() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    Vec3 m_baseDoorRotation;  ///< In the world.
};

/// A cash machine pried with a crowbar: it rocks on its plinth.
class CrowBarAtmTaskAnimation final : public TaskAnimation {
public:
    Handle<Transform> m_atmTFM;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void StopAllEvents() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    Vec3 m_baseAtmRotation;
    Tween m_atmRotationTween;
};

/// A car broken into with a crowbar: it bulges, its door strains, and its tires are gone when it is done.
class CrowBarCarTaskAnimation final : public TaskAnimation {
public:
    Handle<Transform> m_carTFM;
    Handle<Transform> m_doorTFM;
    std::vector<Handle<Transform>> m_tiresTFM;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void StopAllEvents() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    float m_baseCarScaleX = 1;
    Vec3 m_baseTireScale{1};
    Vec3 m_baseDoorRotation;
    Tween m_carTransformScaleTween;
    Tween m_doorRotationTween;
};

/// A truck whose padlock is forced: it rocks, the lock snaps off and the shutter rolls up.
class CrowBarPTruckTaskAnimation final : public TaskAnimation {
public:
    Handle<Transform> m_carTFM;
    Handle<Transform> m_lockTFM;
    Handle<Transform> m_doorTFM;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void StopAllEvents() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    Vec3 m_baseCarRotation;
    Vec3 m_baseLockScale{1};
    Vec3 m_baseDoorScale{1};
    TweenSequence m_rotationSequence;
};

/// The people robbed at a station, and what they drop.
struct RobbedCrowd {
    std::vector<Handle<Animator>> m_crowdAnimators;
    std::vector<Handle<Object>> m_objectsToSteal;

    /// Each at a pace of its own.
    void VarySpeeds() const;
    void SetRobbed(bool robbed) const;
    /// They cry, and their things are gone.
    void Finish() const;
    /// They dry their tears, and their things are back.
    void Recover() const;
};

/// A hold-up at gunpoint, with the shop's alarm ringing until it is over.
class HoldUpTaskAnimation final : public TaskAnimation {
public:
    RobbedCrowd m_crowd;

private:
    void OnCreate() override;
    void StopAllEvents() override;
    void AnimateTaskReadyFromDone() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    void StopAlarm();

    Handle<AudioSource> m_taskAudioSource;
    uint32_t m_alarmPlayback = 0;  ///< The pooled source may since carry another sound.
    PlaySoundOptions m_playSoundOptions;
};

/// A passer-by beaten for his wallet.
class PunchPersonTaskAnimation final : public TaskAnimation {
public:
    RobbedCrowd m_crowd;

private:
    void StopAllEvents() override;
    void AnimateTaskReadyFromDone() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;
};

/// A crowd held up at gunpoint, the gun raised or aimed down at them.
class RobCrowdTaskAnimation final : public TaskAnimation {
public:
    RobbedCrowd m_crowd;
    bool m_shootUp = true;

private:
    void OnCreate() override;
    void StopAllEvents() override;
    void AnimateTaskReadyFromDone() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;
};

/// A street seller held up behind his cart, which trembles with him.
class RobHotDogSellerTaskAnimation final : public TaskAnimation {
public:
    Handle<Transform> m_standTFM;
    Handle<Animator> m_sellerAnimator;
    bool m_shootUp = true;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void StopAllEvents() override;
    void AnimateTaskReadyFromDone() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    float m_baseStandYScale = 1;
    Tween m_standTransformTween;
};

/// Valuables lifted from a hotel room or a lobby.
class RobHotelTaskAnimation final : public TaskAnimation {
public:
    std::vector<Handle<Object>> m_objectsToSteal;

private:
    void StopAllEvents() override;
    void AnimateTaskReadyFromDone() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;
};

/// A vending machine shaken until it gives: it stretches with each pull and slumps when it is empty.
class ShakeMachineTaskAnimation final : public TaskAnimation {
public:
    Handle<Transform> m_machineTFM;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void StopAllEvents() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    Vec3 m_baseMachineScale{1};
    Vec3 m_baseMachineRotationEuler;
    Tween m_machineTransformTween;
};

/// A passer-by grabbed by the collar and shaken, the worker's hands on him.
class ShakePeopleTaskAnimation final : public TaskAnimation {
public:
    Handle<Animator> m_robbedAnimator;
    Handle<Transform> m_leftHandIKTarget;
    Handle<Transform> m_rightHandIKTarget;
    std::vector<Handle<Object>> m_objectsToSteal;
    bool m_useIK = true;

private:
    void StopAllEvents() override;
    void AnimateTaskReadyFromDone() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    void ClearHandTargets() const;
};

/// Something simply taken.
class StealThingsTaskAnimation final : public TaskAnimation {
private:
    void StopAllEvents() override;
    void AnimateTaskProgress() override;
};

/// A wheel unscrewed from a car that rocks on its springs; every tire is gone when it is done.
class WheelToolCarTaskAnimation final : public TaskAnimation {
public:
    Handle<Transform> m_activeWheelTFM;
    std::vector<Handle<Transform>> m_tiresTFM;
    Handle<Transform> m_carTransform;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void StopAllEvents() override;
    void AnimateReturnToTaskReadyFromDoing() override;
    void AnimateTaskProgress() override;
    void AnimateTaskDone() override;

    Vec3 m_baseTireScale{1};
    Tween m_activeWheelTransformTween;
    Vec3 m_baseCarRotation;
    Tween m_carRotationTween;
};

/// Shrinks each tire away, and grows it back by the end of the cooldown.
void VanishTires(const std::vector<Handle<Transform>>& tires, Vec3 baseScale, float regrowTime);
/// Shows or hides every one of them.
void SetAllActive(const std::vector<Handle<Object>>& objects, bool active);

}  // namespace Quillo
