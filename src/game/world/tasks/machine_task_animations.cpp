/*
 * Animates the things that are robbed, one class for each scene. OnCreate stores the resting pose,
 * and later tweens aim at that stored pose, not at the present one, so a movement that is cut
 * short never shifts the rest. While a worker is busy, the scenes other than the safe run endless
 * tweens; these are kept in members and must be killed before another tween takes over the same
 * property, since they do not end by themselves. OnDestroy kills what may still be running on the
 * transforms.
 */
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/world/tasks/task_animations.h"

// The scenes in which a thing is robbed: a safe, a cash machine, cars, a truck, a vending machine.

namespace Quillo {
namespace {

constexpr float kSwayTime = 0.3f;
constexpr float kQuickTime = 0.2f;
constexpr float kDoorSwingTime = 0.4f;
constexpr Vec3 kOpenSafeDoor{-90, 0.7f, 90};  ///< In the world.
constexpr float kAtmTilt = 2;
constexpr float kCarBulge = 1.05f;
constexpr Vec3 kStrainedCarDoor{0, 0, -20};
constexpr float kTruckRoll = 3;
constexpr Vec3 kStretchedMachine{1, 1.2f, 1};
constexpr Vec3 kSlumpedMachine{1, 0.7f, 1};
constexpr float kSlumpTime = 1;
constexpr float kActiveWheelSwell = 1.2f;
constexpr Vec3 kRockedCar{0, -3, 0};

/// Back and forth for as long as the robbery lasts.
Tween Forever(Tween tween) { return tween.SetEase(Ease::InOutBack).SetLoops(kForever, Loop::Yoyo); }

}  // namespace

// Empty entries are skipped, so a list may have gaps.
void SetAllActive(const std::vector<Handle<Object>>& objects, bool active)
{
    for (const Handle<Object>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

// Shrinks each tire to nothing and then grows it to the given scale, the same for all of them. The
// scale is passed in because a tire caught in the middle of a tween would give a wrong one.
void VanishTires(const std::vector<Handle<Transform>>& tires, Vec3 baseScale, float regrowTime)
{
    for (const Handle<Transform>& tire : tires) {
        if (!tire)
            continue;
        // The sequence is tied to the tire's transform and kept nowhere else, so the callers end
        // it by killing that transform's tweens.
        Tweens::Sequence(tire.Get())
            .Append(Tweens::Scale(tire.Get(), 0, kSwayTime).SetEase(Ease::InBack))
            .Append(Tweens::Scale(tire.Get(), baseScale, regrowTime).SetEase(Ease::OutBack));
    }
}

// The safe.

void CodeRobTaskAnimation::OnCreate()
{
    TaskAnimation::OnCreate();
    // World angles, to match the world pose and the Tweens::Rotate that open and close the door.
    // Local ones would close it wrongly under a turned parent.
    if (m_doorTransform)
        m_baseDoorRotation = m_doorTransform->Euler();
}

void CodeRobTaskAnimation::OnDestroy()
{
    TaskAnimation::OnDestroy();
    if (m_doorTransform)
        Tweens::Kill(m_doorTransform.Get());
}

void CodeRobTaskAnimation::StopAllEvents() { SetWorkerPose("Code", false, false); }

void CodeRobTaskAnimation::AnimateTaskReadyFromDone()
{
    PlayTaskReadyTween();
    // Brings back the loot that AnimateTaskDone hid.
    SetAllActive(m_objectsToSteal, true);
}

void CodeRobTaskAnimation::AnimateTaskProgress() { SetWorkerPose("Code", true, false); }

void CodeRobTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    SetAllActive(m_objectsToSteal, false);
    // Without a door the loot still disappears, and only the swing is left out.
    if (!m_doorTransform)
        return;
    Transform* door = m_doorTransform.Get();
    // The door springs open in 0.4 seconds, then closes slowly over the time that CooldownAfter
    // returns for that opening.
    Tweens::Sequence(door)
        .Append(Tweens::Rotate(door, kOpenSafeDoor, kDoorSwingTime).SetEase(Ease::OutBack))
        .Append(Tweens::Rotate(door, m_baseDoorRotation, CooldownAfter(kDoorSwingTime)).SetEase(Ease::InOutSine));
}

// The cash machine.

void CrowBarAtmTaskAnimation::OnCreate()
{
    if (m_atmTFM)
        m_baseAtmRotation = m_atmTFM->LocalEuler();
    TaskAnimation::OnCreate();
}

void CrowBarAtmTaskAnimation::OnDestroy()
{
    TaskAnimation::OnDestroy();
    m_atmRotationTween.Kill();
}

void CrowBarAtmTaskAnimation::StopAllEvents() { SetWorkerPose("Crowbar", false, true); }

void CrowBarAtmTaskAnimation::AnimateReturnToTaskReadyFromDoing()
{
    // Ends the endless rocking. The return is kept in the same member, so work that starts again
    // at once can cut it short in the same way.
    m_atmRotationTween.Kill();
    m_atmRotationTween = Tweens::LocalRotate(m_atmTFM.Get(), m_baseAtmRotation, kReturnTime);
}

void CrowBarAtmTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose("Crowbar", true, true);
    m_atmRotationTween.Kill();
    // The tilt is an absolute angle of 2 degrees about x, not one added to the rest. Only z comes
    // from the resting pose.
    m_atmRotationTween = Forever(Tweens::LocalRotate(m_atmTFM.Get(), {kAtmTilt, 0, m_baseAtmRotation.z}, kSwayTime));
}

void CrowBarAtmTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    // The rocking would go on after the robbery, so success puts the machine back just as a
    // break-off does.
    AnimateReturnToTaskReadyFromDoing();
}

// The car broken into.

void CrowBarCarTaskAnimation::OnCreate()
{
    if (m_carTFM)
        m_baseCarScaleX = m_carTFM->LocalScale().x;
    // The first tire stands for all of them: its scale is the one they all grow back to.
    if (!m_tiresTFM.empty() && m_tiresTFM.front())
        m_baseTireScale = m_tiresTFM.front()->LocalScale();
    if (m_doorTFM)
        m_baseDoorRotation = m_doorTFM->LocalEuler();
    TaskAnimation::OnCreate();
}

void CrowBarCarTaskAnimation::OnDestroy()
{
    TaskAnimation::OnDestroy();
    m_carTransformScaleTween.Kill();
    m_doorRotationTween.Kill();
    // The tire sequences are in no member, so they have to be found by their transforms.
    for (const Handle<Transform>& tire : m_tiresTFM)
        Tweens::Kill(tire.Get());
}

void CrowBarCarTaskAnimation::StopAllEvents() { SetWorkerPose("Crowbar", false, true); }

void CrowBarCarTaskAnimation::AnimateReturnToTaskReadyFromDoing()
{
    m_carTransformScaleTween.Kill();
    m_doorRotationTween.Kill();
    // Only x is tweened, so the car's height and length are left alone.
    m_carTransformScaleTween = Tweens::Scale(m_carTFM.Get(), Axis::X, m_baseCarScaleX, kReturnTime);
    m_doorRotationTween = Tweens::LocalRotate(m_doorTFM.Get(), m_baseDoorRotation, kReturnTime);
}

void CrowBarCarTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose("Crowbar", true, true);
    m_carTransformScaleTween.Kill();
    m_doorRotationTween.Kill();
    // Multiplies the stored width, not the present one, so starting again in the middle of a
    // return does not make the car ever wider. A width of 1 swings between 1 and 1.05.
    m_carTransformScaleTween = Forever(Tweens::Scale(m_carTFM.Get(), Axis::X, m_baseCarScaleX * kCarBulge, kSwayTime));
    m_doorRotationTween = Forever(Tweens::LocalRotate(m_doorTFM.Get(), kStrainedCarDoor, kSwayTime));
}

void CrowBarCarTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    AnimateReturnToTaskReadyFromDoing();
    // The tires go in kSwayTime, and the same time is given to CooldownAfter to get the length of
    // their regrowth.
    VanishTires(m_tiresTFM, m_baseTireScale, CooldownAfter(kSwayTime));
}

// The truck.

void CrowBarPTruckTaskAnimation::OnCreate()
{
    if (m_carTFM)
        m_baseCarRotation = m_carTFM->LocalEuler();
    if (m_lockTFM)
        m_baseLockScale = m_lockTFM->LocalScale();
    if (m_doorTFM)
        m_baseDoorScale = m_doorTFM->LocalScale();
    TaskAnimation::OnCreate();
}

void CrowBarPTruckTaskAnimation::OnDestroy()
{
    TaskAnimation::OnDestroy();
    // The member covers only the rocking of the truck. The tweens of the lock and the shutter are
    // started without being kept, so they are killed by transform.
    m_rotationSequence.Kill();
    if (m_lockTFM)
        Tweens::Kill(m_lockTFM.Get());
    if (m_doorTFM)
        Tweens::Kill(m_doorTFM.Get());
}

void CrowBarPTruckTaskAnimation::StopAllEvents() { SetWorkerPose("Crowbar", false, true); }

void CrowBarPTruckTaskAnimation::AnimateReturnToTaskReadyFromDoing()
{
    m_rotationSequence.Kill();
    Transform* truck = m_carTFM.Get();
    m_rotationSequence = Tweens::Sequence(truck).Append(Tweens::LocalRotate(truck, m_baseCarRotation, kReturnTime));
}

void CrowBarPTruckTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose("Crowbar", true, true);
    m_rotationSequence.Kill();
    Transform* truck = m_carTFM.Get();
    const Vec3 base = m_baseCarRotation;
    TweenSequence rocking = Tweens::Sequence(truck);
    // One pass rolls to -3, 0, 3 and 0 degrees in 0.2 seconds each, 0.8 in all. The yoyo plays the
    // next pass backwards, so that one leans to 3 first.
    for (const float roll : {-kTruckRoll, 0.0f, kTruckRoll, 0.0f})
        rocking.Append(Tweens::LocalRotate(truck, {base.x, base.y, roll}, kQuickTime).SetEase(Ease::InOutSine));
    // The loop belongs to the whole sequence. A single endless step would never let the next one
    // begin.
    rocking.SetLoops(kForever, Loop::Yoyo);
    m_rotationSequence = rocking;
}

void CrowBarPTruckTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    AnimateReturnToTaskReadyFromDoing();
    if (m_lockTFM)
        Tweens::Scale(m_lockTFM.Get(), 0, kQuickTime).SetEase(Ease::InBack);
    if (!m_doorTFM)
        return;
    Transform* shutter = m_doorTFM.Get();
    Transform* lock = m_lockTFM.Get();
    const Vec3 lockScale = m_baseLockScale;
    // The shutter folds away along z and grows back slowly. The lock returns only in the callback
    // after that, so it never hangs on an open truck.
    Tweens::Sequence(shutter)
        .Append(Tweens::Scale(shutter, Axis::Z, 0, kSwayTime).SetEase(Ease::InBack))
        .Append(Tweens::Scale(shutter, Axis::Z, m_baseDoorScale.z, CooldownAfter(kSwayTime)).SetEase(Ease::InOutSine))
        .AppendCallback(this, [lock = Handle<Transform>(lock), lockScale] {
            // Runs long after the sequence was built, so it asks the handle again. This also
            // covers a truck that has no lock.
            if (lock)
                Tweens::Scale(lock.Get(), lockScale, kQuickTime).SetEase(Ease::OutBack);
        });
}

// The vending machine.

void ShakeMachineTaskAnimation::OnCreate()
{
    if (m_machineTFM)
        m_baseMachineScale = m_machineTFM->LocalScale();
    TaskAnimation::OnCreate();
}

void ShakeMachineTaskAnimation::OnDestroy()
{
    TaskAnimation::OnDestroy();
    m_machineTransformTween.Kill();
    // Ends the slump of AnimateTaskDone, which is in no member.
    if (m_machineTFM)
        Tweens::Kill(m_machineTFM.Get());
}

void ShakeMachineTaskAnimation::StopAllEvents() { SetWorkerPose("Shake", false, false); }

void ShakeMachineTaskAnimation::AnimateReturnToTaskReadyFromDoing()
{
    m_machineTransformTween.Kill();
    m_machineTransformTween = Tweens::Scale(m_machineTFM.Get(), m_baseMachineScale, kReturnTime);
}

void ShakeMachineTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose("Shake", true, false);
    m_machineTransformTween.Kill();
    m_machineTransformTween = Forever(Tweens::Scale(m_machineTFM.Get(), kStretchedMachine, kSwayTime));
}

void ShakeMachineTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    // The endless stretching would otherwise pull at the same scale as the slump below.
    m_machineTransformTween.Kill();
    if (!m_machineTFM)
        return;
    Transform* machine = m_machineTFM.Get();
    // The machine drops to 0.7 of unit height with an elastic wobble that lasts a second, then
    // rises slowly to its stored scale.
    Tweens::Sequence(machine)
        .Append(Tweens::Scale(machine, kSlumpedMachine, kSlumpTime).SetEase(Ease::OutElastic))
        .Append(Tweens::Scale(machine, m_baseMachineScale, CooldownAfter(kSlumpTime)).SetEase(Ease::InOutSine));
}

// The car whose wheels are taken.

void WheelToolCarTaskAnimation::OnCreate()
{
    // Serves twice: the active wheel returns to this scale after a break-off, and all the tires
    // grow back to it after a success.
    if (m_activeWheelTFM)
        m_baseTireScale = m_activeWheelTFM->LocalScale();
    if (m_carTransform)
        m_baseCarRotation = m_carTransform->LocalEuler();
    TaskAnimation::OnCreate();
}

void WheelToolCarTaskAnimation::OnDestroy()
{
    TaskAnimation::OnDestroy();
    m_activeWheelTransformTween.Kill();
    m_carRotationTween.Kill();
    for (const Handle<Transform>& tire : m_tiresTFM)
        Tweens::Kill(tire.Get());
}

void WheelToolCarTaskAnimation::StopAllEvents() { SetWorkerPose("Unscrew", false, true); }

void WheelToolCarTaskAnimation::AnimateReturnToTaskReadyFromDoing()
{
    m_activeWheelTransformTween.Kill();
    m_carRotationTween.Kill();
    m_activeWheelTransformTween = Tweens::Scale(m_activeWheelTFM.Get(), m_baseTireScale, kReturnTime);
    m_carRotationTween = Tweens::LocalRotate(m_carTransform.Get(), m_baseCarRotation, kReturnTime);
}

void WheelToolCarTaskAnimation::AnimateTaskProgress()
{
    SetWorkerPose("Unscrew", true, true);
    m_activeWheelTransformTween.Kill();
    m_carRotationTween.Kill();
    // Swells to 1.2 times the stored scale, so repeated starts do not add up.
    m_activeWheelTransformTween =
        Forever(Tweens::Scale(m_activeWheelTFM.Get(), m_baseTireScale * kActiveWheelSwell, kQuickTime));
    m_carRotationTween = Forever(Tweens::LocalRotate(m_carTransform.Get(), kRockedCar, kSwayTime));
}

void WheelToolCarTaskAnimation::AnimateTaskDone()
{
    TaskAnimation::AnimateTaskDone();
    // The car turns back as it does after a break-off, but the wheel's tween is only stopped. A
    // return tween for it would compete with VanishTires if the active wheel is also one of the
    // tires.
    m_carRotationTween.Kill();
    m_carRotationTween = Tweens::LocalRotate(m_carTransform.Get(), m_baseCarRotation, kReturnTime);
    m_activeWheelTransformTween.Kill();
    VanishTires(m_tiresTFM, m_baseTireScale, CooldownAfter(kSwayTime));
}

}  // namespace Quillo
