#pragma once

#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/presentation/camera/camera_target.h"

#include <vector>

namespace Quillo {

class Character;
class CharacterGroupTriggers;
class Transform;

/// A building that can be entered. Its door opens while anybody who opens doors is inside; while the player is, its
/// roof cover rises out of the way and the camera leans towards a point of the room, and when he leaves the cover
/// falls back with a bounce.
class BuildingBehaviour final : public Component {
public:
    enum class DoorType { SingleDoor, DoubleDoor };
    /// How the open pose is read: Euler angles, a local position or a local scale.
    enum class DoorAnimation { Open, Slide, Squeesh };

    Handle<CharacterGroupTriggers> m_groupTriggers;  ///< The floor's volumes.
    bool m_useCameraTarget = true;
    CameraTarget m_cameraTarget;
    Handle<Transform> m_buildingCover;  ///< The roof that rises.
    DoorType m_doorType = DoorType::SingleDoor;
    DoorAnimation m_doorAnimation = DoorAnimation::Open;
    Handle<Transform> m_doorTransform;
    Handle<Transform> m_leftDoorTransform;  ///< Only for a double door.
    Vec3 m_doorOpenAngle{0};
    Vec3 m_leftDoorOpenAngle{0};
    float m_doorOpeningTime = 0.5f;  ///< Seconds.
    float m_delayBeforeGoUp = 0.2f;  ///< Seconds.
    Ease m_enterTween = Ease::OutSine;
    float m_enterDuration = 1;  ///< Seconds.
    float m_extraHeight = 15;   ///< Units that the cover rises.
    Ease m_exitTween = Ease::OutBounce;
    float m_exitDuration = 1;  ///< Seconds; the door closes after a quarter of it.

    bool ContainsCharacters() const { return m_containsCharacters; }
    bool ContainsPlayer() const { return m_containsPlayer; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void TriggerChanged();
    void UpdateVisuals(bool hadPlayer);
    void OpenDoor();
    void CloseDoor();
    void LiftBuilding();
    void LowerBuilding();
    /// The door's pose of the kind that its animation moves.
    Vec3 DoorPose(const Transform& door) const;
    Tween TweenDoor(Transform& door, Vec3 pose) const;
    TweenSequence DoorSequence(Vec3 pose, Vec3 leftPose) const;
    void MarkInside(bool isInside);

    Tween m_roofTween;
    Tween m_doorTween;
    Vec3 m_doorCloseAngle{0};
    Vec3 m_leftDoorCloseAngle{0};
    std::vector<Handle<Character>> m_charactersInside;
    float m_defaultY = 0;
    bool m_containsCharacters = false;
    bool m_containsPlayer = false;
};

}  // namespace Quillo
