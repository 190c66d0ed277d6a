/*
 * Steers a passer-by or fighter through his nav agent. The three public routines only choose
 * m_destination; the tree calls Move while its flag is Moving, and that hands the point to the
 * agent. The tree starts one routine per state and stops it on leaving. Stopping leaves m_target
 * as it was, so the tree can still ask for the target between states.
 */
#include "game/characters/fighters/killable_character_movement.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/characters/fighters/killable_character_health.h"
#include "game/characters/fighters/killable_character_tree.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/layers.h"
#include "game/core/save/game_datas.h"

namespace Quillo {
namespace {

using enum KillableCharacterTree::StateBehavior;

constexpr float kStartDelay = 0.5f;
constexpr float kAgentSpeedShare = 0.8f;
constexpr float kArrivalSquared = 0.3f;
constexpr float kStopSeconds = 0.15f;
constexpr int kWanderPicks = 5;
constexpr int kFleeTurns = 10;
constexpr float kFleeTurnDegrees = 20;
constexpr float kFleeRayHeight = 1;
constexpr float kFleeRayLength = 3;

}  // namespace

// The setup waits for the game's data to be ready.
void KillableCharacterMovement::OnCreate() { GameDatas::WhenInitialized({this, &KillableCharacterMovement::Init}); }

void KillableCharacterMovement::Init() { StartRoutine(StartAgentCR()); }

Routine KillableCharacterMovement::StartAgentCR()
{
    // The wait also leaves time for KillableCharacterTree::OnStart, which fills in the tree used
    // below.
    co_await Seconds(kStartDelay);
    m_navMeshAgent->SetEnabled(true);
    m_navMeshAgent->m_stoppingDistance = m_stopDistance;
    SetupAIMovement();
    // Has to stay the last step: the tree stops all routines of this component when it changes
    // state, this one included.
    tree->SetCurrentStateBehavior(Wandering);
}

void KillableCharacterMovement::SetupAIMovement()
{
    m_navMeshAgent->m_speed = kAgentSpeedShare * ApplicationManager::Config().idleArcade.maxAiSpeed;
    // With 0.125 the acceleration is 8 units per second squared.
    m_navMeshAgent->m_acceleration = 1 / m_smoothSpeed;
}

void KillableCharacterMovement::SetMovementSpeed(float speed)
{
    if (m_animator)
        m_animator->SetFloat("MovementSpeed", speed);
}

void KillableCharacterMovement::StartMoving() { m_navMeshAgent->SetStopped(false); }

void KillableCharacterMovement::Move()
{
    if (m_killableCharacterHealth->isStunned()) {
        m_navMeshAgent->SetStopped(true);
        m_navMeshAgent->SetVelocity({});
        // The animator is told as well, or he would walk on the spot while stunned.
        SetMovementSpeed(0);
        return;
    }
    m_navMeshAgent->SetStopped(false);
    m_navMeshAgent->SetDestination(m_destination);
    SetMovementSpeed(Length(m_navMeshAgent->Velocity()));
}

void KillableCharacterMovement::StopMoving()
{
    m_navMeshAgent->SetStopped(true);
    // The velocity is taken once, and the tween scales that copy from 1 to 0 over 0.15 seconds.
    // Reading it anew at each step would scale a value that is already reduced.
    const Vec3 velocity = m_navMeshAgent->Velocity();
    Tweens::Value(this, 1, 0, kStopSeconds,
                  [this, velocity](float share) {
                      m_navMeshAgent->SetVelocity(velocity * share);
                      SetMovementSpeed(Length(velocity) * share);
                  })
        .SetEase(Ease::OutSine)
        .OnComplete(this, [this] { SetMovementSpeed(0); });
}

void KillableCharacterMovement::LookAtTarget()
{
    if (m_target)
        GetTransform().SetForward(Flat(m_target->Position() - GetTransform().Position()));
}

Routine KillableCharacterMovement::WanderCR()
{
    m_target = {};
    while (true) {
        const Vec3 position = GetTransform().Position();
        // Starting from his own position makes the distance 0, so at least one point is picked.
        // The picks end at the first one more than 1 unit away, or after five, when the last
        // stands however near it is.
        m_destination = position;
        const Vec3 centre = m_post.value_or(position);
        for (int pick = 0; pick < kWanderPicks && LengthSquared(m_destination - position) <= 1; ++pick) {
            const Vec2 step = Random().InUnitCircle() * m_wanderingRange;
            m_destination = centre + Vec3(step.x, 0, step.y);
            tree->SetCurrentStateFlag(tree->CurrentStateFlag() | KillableCharacterTree::Moving);
        }
        // Gives the tree a frame to pass the new point to the agent. Without it, the loop below
        // could compare with the old destination, where he already stands, and take him for
        // arrived.
        co_await NextFrame();
        // Both sides are squared: 0.3 means about 0.55 units.
        while (LengthSquared(GetTransform().Position() - m_navMeshAgent->Destination()) > kArrivalSquared)
            co_await NextFrame();
        // Clearing the flag makes the tree call StopMoving, which slows him before he waits.
        tree->SetCurrentStateFlag(tree->CurrentStateFlag() & ~KillableCharacterTree::Moving);
        co_await Seconds(m_waitingTime);
    }
}

Routine KillableCharacterMovement::ChaseCR(Handle<Object> enemy)
{
    m_target = enemy;
    while (m_target) {
        // Read anew each frame, so he follows a moving target. Once the target is gone the routine
        // ends, and the tree sends him wandering.
        m_destination = m_target->Position();
        co_await NextFrame();
    }
}

Routine KillableCharacterMovement::FleeCR(Handle<Object> enemy)
{
    m_target = enemy;
    while (m_target) {
        m_destination = FleePoint(m_target->Position());
        co_await NextFrame();
    }
}

Vec3 KillableCharacterMovement::FleePoint(Vec3 enemy) const
{
    const Vec3 position = GetTransform().Position();
    Vec3 away = Normalized(position - enemy);
    Vec3 candidate = position + away;
    for (int turn = 1;; ++turn) {
        // The ray starts 1 unit above the candidate and ends 2 below it, so it meets whatever
        // stands there before the ground. After ten turns the eleventh candidate is taken whatever
        // lies under it, which bounds the loop.
        const std::optional<RayHit> hit = Physics::Raycast({candidate + kUp * kFleeRayHeight, -kUp}, kFleeRayLength);
        if (!hit || hit->collider->GetObject().GetLayer() == Layers::kGroundCollider || turn > kFleeTurns)
            return candidate;
        away = AngleAxis(turn * kFleeTurnDegrees, kUp) * away;
        candidate = position - away;
    }
}

}  // namespace Quillo
