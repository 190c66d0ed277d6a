#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace Quillo {

class Animator;
class KillableCharacterHealth;
class KillableCharacterTree;
class NavAgent;
class Object;

/// Walks a passer-by or a fighter over the navigation mesh: about at random, after a target, or away from one.
class KillableCharacterMovement final : public Component {
public:
    Handle<KillableCharacterTree> tree;
    Handle<KillableCharacterHealth> m_killableCharacterHealth;
    Handle<Animator> m_animator;
    float m_smoothSpeed = 0.125f;  ///< Seconds to reach full speed.
    Handle<NavAgent> m_navMeshAgent;
    float m_stopDistance = 0.1f;  ///< Units.
    float m_wanderingRange = 4;   ///< Units.
    float m_waitingTime = 2;      ///< Seconds between two strolls.
    /// Where one who keeps to a post strolls about, within the wandering range; without one he strolls on from
    /// wherever he stands, and may drift anywhere.
    std::optional<Vec3> m_post;

    NavAgent* navMeshAgent() const { return m_navMeshAgent; }
    Object* target() const { return m_target; }

    void StartMoving();
    /// Heads for the destination, unless stunned.
    void Move();
    /// Slows down over a moment.
    void StopMoving();
    /// Faces the target.
    void LookAtTarget();

    Routine WanderCR();
    Routine ChaseCR(Handle<Object> enemy);
    Routine FleeCR(Handle<Object> enemy);

private:
    void OnCreate() override;

    void Init();
    Routine StartAgentCR();
    void SetupAIMovement();
    void SetMovementSpeed(float speed);
    Vec3 FleePoint(Vec3 enemy) const;

    Vec3 m_destination;
    Handle<Object> m_target;
};

}  // namespace Quillo
