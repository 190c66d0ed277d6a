#pragma once

#include "engine/base/math.h"
#include "game/characters/behavior_tree/node.h"

namespace Quillo {
class AICharacterMovement;
class NavAgent;
class Transform;
}  // namespace Quillo

namespace Quillo::BehaviorTree {

/// Walks to the destination on the blackboard, and forgets it on arrival. A destination that moves is followed as
/// soon as it has left the stopping distance. Fails where no way leads, or only part of one that does not end where
/// the agent is heading already.
class TaskMoveToDestination final : public Node {
public:
    TaskMoveToDestination(Handle<AICharacterMovement> characterMovement, float stoppingDistance)
        : m_characterMovement(characterMovement), m_stoppingDistance(stoppingDistance)
    {
    }

private:
    NodeState Run() override;
    NodeState HeadFor(NavAgent& agent, Vec3 target) const;

    Handle<AICharacterMovement> m_characterMovement;
    float m_stoppingDistance;  ///< Units.
};

class SetAgentMaxSpeed final : public Node {
public:
    SetAgentMaxSpeed(Handle<NavAgent> agent, float maxSpeed) : m_agent(agent), m_maxSpeed(maxSpeed) {}

private:
    NodeState Run() override;

    Handle<NavAgent> m_agent;
    float m_maxSpeed;  ///< Units per second.
};

/// Starts to turn an object, and succeeds without waiting.
class LerpToTargetRotation final : public Node {
public:
    LerpToTargetRotation(Handle<Transform> transform, Vec3 targetRotation, float time)
        : m_transform(transform), m_targetRotation(targetRotation), m_time(time)
    {
    }

private:
    NodeState Run() override;

    Handle<Transform> m_transform;
    Vec3 m_targetRotation;  ///< Euler degrees in the world.
    float m_time;           ///< Seconds.
};

class IsAtTargetPosition final : public Node {
public:
    IsAtTargetPosition(Vec3 targetPos, Handle<const Transform> transform, float maxDst)
        : m_targetPos(targetPos), m_transform(transform), m_maxDst(maxDst)
    {
    }

private:
    NodeState Run() override;

    Vec3 m_targetPos;
    Handle<const Transform> m_transform;
    float m_maxDst;  ///< Units.
};

}  // namespace Quillo::BehaviorTree
