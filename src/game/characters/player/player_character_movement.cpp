/*
 * Turns the stick into a velocity for the physics body at each physics step, and keeps the player
 * on tiles where CanWalk holds. OnPhysicsStep first corrects his position and notes his tile, then
 * moves or brakes him: Move chooses a target, MoveTo makes it a velocity, and SlideAlongEdge takes
 * over when the target is closed. These steps share m_lastValidPos, to which he can be returned,
 * and m_currentTileCenter, from which edges are reckoned. Position is corrected again in each
 * frame, before the camera follows. Until m_ready is set, he is neither moved nor corrected here.
 */
#include "game/characters/player/player_character_movement.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/combat/player_attack.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {

using InputControllers::InputManager;

namespace {

// Shares of the remaining way that one step covers.
constexpr float kTurnShare = 0.3f;
constexpr float kEnemyTurnShare = 0.4f;
constexpr float kBrakeShare = 0.3f;

constexpr float kRestingDirectionSquared = 1e-10f;
/// A little over 2, so that an edge that he is pinned to still lies within his tile.
constexpr float kEdgeDivisor = 2.01f;
constexpr float kDistanceReportInterval = 3;

const GameConfig& Config() { return ApplicationManager::Config(); }

constexpr Vec3 OnGround(Vec2 stick) { return {stick.x, 0, stick.y}; }

}  // namespace

void PlayerCharacterMovement::OnEnable()
{
    // Enabling him again must not leave two reports running, which would share out the same
    // distance between them.
    m_distanceReports.Stop();
    m_distanceReports = StartRoutine(ReportDistanceCR());
}

void PlayerCharacterMovement::OnStart()
{
    CharacterMovement::OnStart();
    GameManager::onLevelLoaded.Add(this, &PlayerCharacterMovement::OnLevelLoaded);
    PlayerHealth::onDeath.Add(this, &PlayerCharacterMovement::StopMove);
    if (auto* attack = GetObject().FindInChildren<PlayerAttack>(Search::IncludeInactive))
        attack->onUpdateFight.Add(this, [this](Object* enemy) { LookEnemy(enemy); });
}

PlayerCharacter& PlayerCharacterMovement::Player() const { return static_cast<PlayerCharacter&>(*character); }

float PlayerCharacterMovement::MaxSpeed() const
{
    return Player().IsRiding() ? Config().game.maxVehicleSpeed : Config().game.maxPlayerSpeed;
}

void PlayerCharacterMovement::OnPhysicsStep()
{
    if (!m_ready || PlayerHealth::isPlayerDead)
        return;

    // Both come before any movement: the slide along an edge relies on the tile centre that
    // TrackTile stores for this step.
    CorrectPosition();
    TrackTile();
    if (InputManager::JoystickIsMoving()) {
        // Each step closes a share of the gap. With a top speed of 8 and the default 0.125, he
        // goes from 0 to 1, then to 1.875. SetMoveSpeed clamps to the present top speed, so one
        // who gets off a fast vehicle drops to walking speed at once.
        SetMoveSpeed(Lerp(m_moveSpeed, MaxSpeed(), m_smoothSpeed));
        m_lastDirection = InputManager::JoystickDirection();
        Move(m_lastDirection);
    } else {
        Glide();
    }
    UpdateMovementSpeedAnimation();
    onPlayerMoveToPos.Raise(GetTransform().Position());

    // The direction runs from the cop to him, so he gradually turns his back on whoever holds him.
    if (const Character* cop = Player().CopCatchingCharacter())
        TurnTowards(Normalized(Flat(GetTransform().Position() - cop->GetTransform().Position())), kTurnShare);
    // A kerb must not launch him.
    if (const Vec3 velocity = m_rigidbody->Velocity(); velocity.y > 0)
        m_rigidbody->SetVelocity(velocity * Vec3(1, 0.5f, 1));
}

void PlayerCharacterMovement::OnUpdate()
{
    CorrectPosition();
    if (m_ready && Input::WasPressed(Key('N')))
        GameManager::Instance()->GoToWorld(ApplicationManager::Datas().currentWorldIndex() + 1, false);
}

void PlayerCharacterMovement::OnLateUpdate()
{
    // Physics may have moved him since the last check, and the camera should follow the corrected
    // place.
    CorrectPosition();
    LeadCamera();
}

void PlayerCharacterMovement::TrackTile()
{
    GameDatas& datas = ApplicationManager::Datas();
    const Int2 tile = TilemapUtilities::WorldPosToTilePos(GetTransform().Position());
    if (tile != datas.playerTilePosition()) {
        // Called before the new tile is stored, so that the handler can still read the old one
        // from the saved state.
        OnTileChanged(tile);
        datas.playerTilePosition.Set(tile);
    }
    m_currentTileCenter = TilemapUtilities::TilePosToWorldPos(tile);
}

void PlayerCharacterMovement::Move(Vec2 direction)
{
    if (m_preventFromMoving)
        return StopMove();

    Vec3 heading = OnGround(direction);
    if (Player().IsRiding()) {
        // On wheels any push of the stick counts as a full one; on foot its length scales the
        // step. At 4 units a second and a step of 0.02 seconds, a stick at half way gives 0.04
        // units on foot and 0.08 riding.
        heading = Normalized(heading);
        Player().GetVehicle()->SetRotation(SignedAngle(Flat(GetTransform().Forward()), heading, kUp));
    }
    m_maxSpeedMultiplier = Length(heading);
    const Vec3 step = Normalized(heading) * Time::FixedStep() * m_moveSpeed * m_maxSpeedMultiplier;
    m_targetPos = GetTransform().Position() + step;

    CorrectPosition();
    if (CanWalk(m_targetPos)) {
        MoveTo(m_targetPos);
        distanceTraveled += Length(step);
    } else {
        SlideAlongEdge(step);
    }
    TurnTowards(heading, kTurnShare);
}

void PlayerCharacterMovement::SlideAlongEdge(Vec3 step)
{
    const float reach = Config().idleArcade.tilemapConfig.tileSize / kEdgeDivisor;
    // This is the corner of his tile towards which the step points. With a tile of 10 units
    // centred on 0, reach is about 4.975; a step towards positive x and z that is closed on the x
    // side pins x to 4.975 and lets z go on. The z axis is tried first, then x, and in a closed
    // corner he stops.
    const Vec3 edge = m_currentTileCenter + reach * Vec3(step.x > 0 ? 1 : -1, 0, step.z > 0 ? 1 : -1);
    const Vec3 position = GetTransform().Position();

    if (const Vec3 alongZ = position + kForward * step.z; CanWalk(alongZ))
        MoveTo({edge.x, alongZ.y, alongZ.z});
    else if (const Vec3 alongX = position + kRight * step.x; CanWalk(alongX))
        MoveTo({alongX.x, alongX.y, edge.z});
    else
        StopMove();
}

void PlayerCharacterMovement::Glide()
{
    // Direction and speed both keep 0.7 of their value at each step, so on foot, where the two are
    // multiplied, his steps shrink to 0.49 of the one before. Riding normalises the direction, so
    // there only the speed counts and they shrink to 0.7.
    m_lastDirection = Lerp(m_lastDirection, Vec2(0), kBrakeShare);
    SetMoveSpeed(Lerp(m_moveSpeed, 0.0f, kBrakeShare));
    // The limit is on the squared length, so he rests once the direction is shorter than 0.00001.
    // From a full stick that takes 33 steps.
    if (LengthSquared(m_lastDirection) < kRestingDirectionSquared) {
        StopMove();
    } else {
        // Move also turns him towards its heading; he should brake without turning, so his
        // rotation is put back afterwards.
        const Quat facing = GetTransform().LocalRotation();
        Move(m_lastDirection);
        GetTransform().SetLocalRotation(facing);
        character->GetAnimator().SetFloat("StrafingX", 0);
        character->GetAnimator().SetFloat("StrafingZ", 0);
    }
    if (Player().IsRiding())
        Player().GetVehicle()->SetRotation(0);
}

void PlayerCharacterMovement::MoveTo(Vec3 position)
{
    const Vec3 way = Flat(position - GetTransform().Position());
    // The velocity covers the whole way in one physics step: 0.1 units in 0.02 seconds needs 5
    // units a second. The vertical part is kept, so that falling goes on undisturbed.
    m_rigidbody->SetVelocity(way / Time::FixedStep() + kUp * m_rigidbody->Velocity().y);
}

void PlayerCharacterMovement::StopMove()
{
    m_targetPos = GetTransform().Position();
    m_rigidbody->SetVelocity(kUp * m_rigidbody->Velocity().y);
    // The next start gathers speed from 0 again.
    m_moveSpeed = 0;
}

void PlayerCharacterMovement::CorrectPosition()
{
    if (!m_ready)
        return;
    const Vec3 position = GetTransform().Position();
    if (CanWalk(position)) {
        m_lastValidPos = position;
        return;
    }
    // The physics can nudge him a hair over an edge that he walks along. Putting him all the way back would undo his
    // progress along it at every step, and hold him there for good; so he only comes back over the edge.
    const Vec3 tile = TilemapUtilities::WorldPosToTilePosCenter(m_lastValidPos);
    const float reach = Config().idleArcade.tilemapConfig.tileSize / kEdgeDivisor;
    // Height is left free by the infinite bounds. With a tile of 10 units centred on 0, a player
    // at x 5.03 and z 2 comes back to x 4.975 and keeps z 2. If even that place is closed, he
    // returns to the last valid one.
    const Vec3 inside =
        glm::clamp(position, tile - Vec3(reach, kInfinity, reach), tile + Vec3(reach, kInfinity, reach));
    GetTransform().SetPosition(CanWalk(inside) ? inside : m_lastValidPos);
    m_rigidbody->SetVelocity({});
}

void PlayerCharacterMovement::TurnTowards(Vec3 direction, float share)
{
    GetTransform().SetForward(Lerp(GetTransform().Forward(), direction, share));
}

void PlayerCharacterMovement::LookEnemy(const Transform* enemy)
{
    if (enemy)
        TurnTowards(enemy->Position() - GetTransform().Position(), kEnemyTurnShare);
}

void PlayerCharacterMovement::LeadCamera()
{
    Vec3 lead{0};
    if (InputManager::JoystickIsMoving()) {
        // Measured against walking speed even when he rides, so the lead can exceed
        // m_cameraOffsetDistance: 12 units a second against a walking speed of 8 gives 1.5 times
        // as much. Without the stick the goal is 0, and the camera drifts back to him.
        const float pace = m_moveSpeed / Config().game.maxPlayerSpeed;
        lead = OnGround(InputManager::JoystickDirection()) * pace * m_cameraOffsetDistance;
    }
    m_cameraPositionOffset = Lerp(m_cameraPositionOffset, lead, m_cameraOffsetSpeed);
    cameraFollowTransform->SetPosition(GetTransform().Position() + m_cameraPositionOffset);
}

Routine PlayerCharacterMovement::ReportDistanceCR()
{
    for (;;) {
        co_await Seconds(kDistanceReportInterval);
        // Taking the distance and clearing it in one go keeps any stretch from being counted
        // twice.
        const auto wholeUnits = uint64_t(std::exchange(distanceTraveled, 0));
        AchievementStats& stats = ApplicationManager::Datas().GetSavedDatas().achievementStats;
        stats.IncrementStat(wholeUnits, AchievementStats::kDistanceWalked);
    }
}

}  // namespace Quillo
