/*
 * Turns the enter and exit events of the floor's trigger group into door, roof, camera and
 * character state. Both events lead to TriggerChanged, which compares the group's answers with the
 * stored flags and starts tweens only when one has changed. OnCreate must run while door and cover
 * are at rest, since closing and lowering return to the poses it records. A new door or roof tween
 * replaces the one before it, so a quick return reverses the movement.
 */
#include "game/world/buildings/building_behaviour.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/characters/character.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/buildings/group_triggers.h"

namespace Quillo {

void BuildingBehaviour::OnCreate()
{
    m_defaultY = m_buildingCover->Position().y;
    // Named an angle, but it holds a position for Slide and a scale for Squeesh, as DoorPose
    // chooses.
    m_doorCloseAngle = DoorPose(*m_doorTransform);
    if (m_doorType == DoorType::DoubleDoor)
        m_leftDoorCloseAngle = DoorPose(*m_leftDoorTransform);
    m_groupTriggers->onTriggerEnter.Add(this, &BuildingBehaviour::TriggerChanged);
    m_groupTriggers->onTriggerExit.Add(this, &BuildingBehaviour::TriggerChanged);
}

void BuildingBehaviour::OnDestroy()
{
    // Whatever the building had started ends with it, and nobody is left inside a building that is gone.
    m_roofTween.Kill();
    m_doorTween.Kill();
    if (m_useCameraTarget && m_containsPlayer)
        CameraManager::RemoveTarget(m_cameraTarget);
    MarkInside(false);
    m_charactersInside.clear();
}

void BuildingBehaviour::TriggerChanged()
{
    const CharacterGroupTriggers& group = *m_groupTriggers;
    // A second guest changes neither flag, so the door is not opened again, yet the list below is
    // still refreshed.
    if (group.hasCharacterInside() != m_containsCharacters || group.hasPlayer() != m_containsPlayer) {
        const bool hadPlayer = m_containsPlayer;
        m_containsCharacters = group.hasCharacterInside();
        m_containsPlayer = group.hasPlayer();
        UpdateVisuals(hadPlayer);
    }
    // The old list is unmarked before the new one is marked: going from {A, B} to {B}, A ends
    // false while B goes false and then true. The reverse order would lose B.
    MarkInside(false);
    m_charactersInside = group.Characters();
    MarkInside(true);
}

void BuildingBehaviour::MarkInside(bool isInside)
{
    for (const Handle<Character>& character : m_charactersInside) {
        if (character)
            character->isInBuilding = isInside;
    }
}

void BuildingBehaviour::UpdateVisuals(bool hadPlayer)
{
    if (m_containsCharacters) {
        OpenDoor();
        if (m_containsPlayer)
            return LiftBuilding();
    } else {
        CloseDoor();
    }
    // Only a player who was inside has a raised roof and a camera target to undo; other visitors
    // move just the door.
    if (hadPlayer)
        LowerBuilding();
}

Vec3 BuildingBehaviour::DoorPose(const Transform& door) const
{
    switch (m_doorAnimation) {
    case DoorAnimation::Open: return door.LocalEuler();
    case DoorAnimation::Slide: return door.LocalPosition();
    case DoorAnimation::Squeesh: return door.LocalScale();
    }
    return {};
}

Tween BuildingBehaviour::TweenDoor(Transform& door, Vec3 pose) const
{
    switch (m_doorAnimation) {
    case DoorAnimation::Open: return Tweens::LocalRotate(&door, pose, m_doorOpeningTime);
    case DoorAnimation::Slide: return Tweens::LocalMove(&door, pose, m_doorOpeningTime);
    case DoorAnimation::Squeesh: return Tweens::Scale(&door, pose, m_doorOpeningTime);
    }
    return {};
}

TweenSequence BuildingBehaviour::DoorSequence(Vec3 pose, Vec3 leftPose) const
{
    TweenSequence sequence = Tweens::Sequence(m_doorTransform.Get()).Join(TweenDoor(*m_doorTransform, pose));
    if (m_doorType == DoorType::DoubleDoor)
        sequence.Join(TweenDoor(*m_leftDoorTransform, leftPose));
    return sequence;
}

void BuildingBehaviour::OpenDoor()
{
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::OpenBuilding,
                                        PlaySoundOptions::ThreeDimensional(GetTransform().Position()));
    m_doorTween.Kill();
    m_doorTween = DoorSequence(m_doorOpenAngle, m_leftDoorOpenAngle);
}

void BuildingBehaviour::CloseDoor()
{
    m_doorTween.Kill();
    // With 1 second of exit the door waits 0.25 seconds. OpenDoor kills this tween, so coming back
    // within the wait leaves the door open.
    m_doorTween = DoorSequence(m_doorCloseAngle, m_leftDoorCloseAngle).SetDelay(m_exitDuration * 0.25f);
}

void BuildingBehaviour::LiftBuilding()
{
    m_roofTween.Kill();
    if (m_useCameraTarget)
        CameraManager::AddTarget(m_cameraTarget);
    // The goal is absolute: with a rest height of 0 and 15 extra, a lift restarted at 9 still ends
    // at 15, not at 24.
    m_roofTween = Tweens::Move(m_buildingCover, Axis::Y, m_defaultY + m_extraHeight, m_enterDuration)
                      .SetEase(m_enterTween)
                      .SetDelay(m_delayBeforeGoUp);
}

void BuildingBehaviour::LowerBuilding()
{
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::CloseBuilding, PlaySoundOptions::Default());
    m_roofTween.Kill();
    if (m_useCameraTarget)
        CameraManager::RemoveTarget(m_cameraTarget);
    m_roofTween = Tweens::Move(m_buildingCover, Axis::Y, m_defaultY, m_exitDuration).SetEase(m_exitTween);
}

}  // namespace Quillo
