#pragma once

#include "game/characters/character_movement.h"

#include <string>

namespace Quillo {

class Body;
class PlayerCharacter;

/// Moves the player by the joystick over the tiles that are open to him, leads the camera, notices a change of city,
/// and puts him down after a world has loaded or a teleport.
class PlayerCharacterMovement final : public CharacterMovement {
public:
    Handle<Body> m_rigidbody;
    float m_smoothSpeed = 0.125f;         ///< 0..1 of the gap to the top speed, gained each physics step.
    float m_cameraOffsetSpeed = 0.125f;   ///< 0..1 of the gap to the camera's lead, closed each frame.
    float m_cameraOffsetDistance = 1.5f;  ///< Units of lead at the top walking speed.
    Handle<Transform> cameraFollowTransform;

    /// With the city's name and the gang that holds it.
    static inline StaticEvent<const std::string&, int> onChangeCityAction;
    static inline StaticEvent<Vec3> onPlayerMoveToPos;  ///< At every physics step.
    static inline StaticEvent<Vec3> onPlayerTeleport;

    /// He has been put down in the world that is loaded.
    bool IsReady() const { return m_ready; }
    /// Units a second, on foot or on wheels as he is now.
    float MaxSpeed() const;
    float MoveSpeed() const { return m_moveSpeed; }
    void SetMoveSpeed(float speed) { m_moveSpeed = std::clamp(speed, 0.0f, MaxSpeed()); }
    float GetSpeed() const override { return UnitsPerSecond() / MaxSpeed(); }
    /// And his tile, his camera's point, cut to at once.
    void PlaceAt(Vec3 position) override;

    /// Has the next physics step take him there, at his own height.
    void MoveTo(Vec3 position);
    void StopMove();
    /// One physics step the way that the stick points. He slides along an edge that he cannot cross.
    void Move(Vec2 direction);
    /// Puts him back where he last stood on an open tile, if he has been pushed off.
    void CorrectPosition();
    void LookEnemy(const Transform* enemy);
    /// While he fights someone, he moves without turning away from him. False when he fights nobody.
    bool StrafeAroundEnemy(Vec3 heading);
    void OnTileChanged(Int2 newTilePos);

    /// A tile that the world lacks stands for its spawn point. `onCovered` is called just before he moves.
    void Teleport(Int2 tilePosition, bool fade, Callback<> onCovered = {});
    void Teleport(Vec3 position, bool fade, Callback<> onCovered = {});
    /// Waits for the world if need be. One that is still waiting is replaced, and never calls back.
    void TeleportInstantly(Vec3 position, Callback<> onComplete = {});

    void OnLevelLoaded();
    void Init();

private:
    /// What is due when he next arrives, whichever teleport gets him there.
    struct Owed {
        bool joystick = false;
        bool reveal = false;
        bool readiness = false;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    PlayerCharacter& Player() const;
    void TrackTile();
    void Glide();
    void SlideAlongEdge(Vec3 step);
    void TurnTowards(Vec3 direction, float share);
    void LeadCamera();
    Routine ReportDistanceCR();

    Routine InitCR();
    Routine TeleportCR(Vec3 position, Callback<> onComplete);
    void SettleWhatIsOwed();

    Vec2 m_lastDirection;
    float m_maxSpeedMultiplier = 0;
    float m_moveSpeed = 0;
    Vec3 m_targetPos;
    Vec3 m_currentTileCenter;
    Vec3 m_lastValidPos;
    Vec3 m_cameraPositionOffset;
    float distanceTraveled = 0;
    bool m_ready = false;
    Owed m_owed;
    RoutineHandle m_teleport;
    RoutineHandle m_distanceReports;
};

}  // namespace Quillo
