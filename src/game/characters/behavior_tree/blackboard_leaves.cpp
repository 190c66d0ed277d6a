/*
 * Leaves that finish in a single run: they write or test a value at the tree's root, where other
 * nodes can read it, and report success or failure. The setters that check their object fail when
 * it is gone, and leave the former value as it was.
 */
#include "game/characters/behavior_tree/blackboard_leaves.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

std::optional<Vec3> PositionOf(const Destination& destination)
{
    if (const auto* point = std::get_if<Vec3>(&destination))
        return *point;
    const Transform* transform = std::get<Handle<const Transform>>(destination);
    return transform ? std::optional(transform->Position()) : std::nullopt;
}

NodeState SetDestination::Run()
{
    Root().SetData(kDestinationPoint, m_destination);
    return SUCCESS;
}

NodeState SetRandomDestinationInRadius::Run()
{
    if (!m_targetTransform)
        return FAILURE;
    // The offset lies in the ground plane: (2, 1) round an object at (10, 0, 5) gives (12, 0, 6).
    // Each run draws a new point.
    const Vec2 offset = Random().InUnitCircle() * m_radius;
    Root().SetData(kDestinationPoint, Destination(m_targetTransform->Position() + Vec3(offset.x, 0, offset.y)));
    return SUCCESS;
}

bool SetRandomDestinationInRadius::DestinationReached(const NavAgent& agent)
{
    const float left = agent.RemainingDistance();
    return std::isfinite(left) && agent.GetPathStatus() == PathStatus::Complete && left == 0;
}

NodeState SetTargetTask::Run()
{
    if (!m_taskBehaviour)
        return FAILURE;
    Root().SetData(kTargetTask, m_taskBehaviour);
    return SUCCESS;
}

NodeState GoToWarehouse::Run()
{
    if (!m_warehouseBehaviour)
        return FAILURE;
    Root().SetData(kWarehouseTarget, m_warehouseBehaviour);
    return SUCCESS;
}

NodeState SetEnumState::Run()
{
    const int* state = Root().GetData(kState);
    // Running again in the same state keeps the old timestamp, so it dates the entry into the
    // state. A tree without a state yet counts as changed.
    if (state && *state == m_enumState)
        return SUCCESS;
    Root().SetData(kState, m_enumState);
    Root().SetData(kStateTimestamp, Time::Now());
    // Called after both writes, so the callback finds the new state in place.
    if (m_callback)
        m_callback();
    return SUCCESS;
}

NodeState CheckEnumState::Run()
{
    const int* state = Root().GetData(kState);
    return state && *state == m_enumState ? SUCCESS : FAILURE;
}

}  // namespace Quillo::BehaviorTree
