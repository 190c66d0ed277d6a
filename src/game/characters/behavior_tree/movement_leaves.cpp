/*
 * Moves and turns characters, and checks where they stand. TaskMoveToDestination reads its target
 * from the blackboard afresh on each run and compares it with the agent's own destination to see
 * whether a new path is needed. Only when those two agree does it measure how far the character
 * still has to go. The other leaves finish within one evaluation.
 */
#include "game/characters/behavior_tree/movement_leaves.h"

#include "engine/motion/tweens.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "game/characters/ai_character_movement.h"
#include "game/characters/behavior_tree/blackboard.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

NodeState TaskMoveToDestination::Run()
{
    const Destination* destination = GetData(kDestinationPoint);
    const std::optional<Vec3> target = destination ? PositionOf(*destination) : std::nullopt;
    NavAgent* agent = m_characterMovement ? m_characterMovement->m_navMeshAgent.Get() : nullptr;
    if (!target || !agent)
        return FAILURE;

    agent->m_stoppingDistance = m_stoppingDistance;
    // Comes before the arrival check, which measures against the agent's destination: a character
    // standing at the old place would otherwise count as arrived after the target had moved. With
    // a stopping distance of 1, a target that moves 3 units gets a new path.
    if (Distance(*target, agent->Destination()) > m_stoppingDistance)
        return HeadFor(*agent, *target);

    if (Distance(m_characterMovement->GetTransform().Position(), agent->Destination()) > m_stoppingDistance)
        return RUNNING;
    // After this the next run fails, unless a new destination is set or a node further up holds
    // one.
    ClearData(kDestinationPoint);
    return SUCCESS;
}

NodeState TaskMoveToDestination::HeadFor(NavAgent& agent, Vec3 target) const
{
    if (!agent.IsOnMesh())
        return FAILURE;
    const NavPath path = NavMesh::FindPath(agent.GetTransform().Position(), target);
    if (!path)
        return FAILURE;
    // A partial way is only taken where it ends near enough to the target, as a place to stand just beside the ground
    // does, or at the place that the agent is heading for already.
    if (path.status == PathStatus::Partial &&
        (path.corners.empty() || (Distance(path.corners.back(), target) > m_stoppingDistance &&
                                  Distance(path.corners.back(), agent.Destination()) > m_stoppingDistance)))
        return FAILURE;
    return agent.SetPath(path) ? RUNNING : FAILURE;
}

NodeState SetAgentMaxSpeed::Run()
{
    if (m_agent)
        m_agent->m_speed = m_maxSpeed;
    return SUCCESS;
}

NodeState LerpToTargetRotation::Run()
{
    if (m_transform) {
        // Clears the transform first, so that a repeated evaluation does not leave two turns
        // pulling against each other.
        Tweens::Kill(m_transform);
        Tweens::Rotate(m_transform, m_targetRotation, m_time);
    }
    return SUCCESS;
}

NodeState IsAtTargetPosition::Run()
{
    return m_transform && Distance(m_transform->Position(), m_targetPos) <= m_maxDst ? SUCCESS : FAILURE;
}

}  // namespace Quillo::BehaviorTree
