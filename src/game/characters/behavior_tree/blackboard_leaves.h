#pragma once

#include "engine/base/event.h"
#include "game/characters/behavior_tree/blackboard.h"

namespace Quillo {
class NavAgent;
}

namespace Quillo::BehaviorTree {

/// Sets where to go: a fixed point, or an object to follow.
class SetDestination final : public Node {
public:
    explicit SetDestination(Vec3 point) : m_destination(point) {}
    explicit SetDestination(const Transform& transform) : m_destination(Handle<const Transform>(transform)) {}

private:
    NodeState Run() override;

    Destination m_destination;
};

/// Sets a point anywhere within a circle round an object.
class SetRandomDestinationInRadius final : public Node {
public:
    SetRandomDestinationInRadius(const Transform& targetTransform, float radius)
        : m_targetTransform(targetTransform), m_radius(radius)
    {
    }

    /// Whether the agent has come to the very end of a whole way.
    static bool DestinationReached(const NavAgent& agent);

private:
    NodeState Run() override;

    Handle<const Transform> m_targetTransform;
    float m_radius;  ///< Units.
};

/// Forgets one value of the blackboard, and succeeds.
template <class T>
class ClearKey : public Node {
public:
    explicit ClearKey(Key<T> key) : m_key(key) {}

private:
    NodeState Run() override
    {
        Root().ClearData(m_key);
        return NodeState::SUCCESS;
    }

    Key<T> m_key;
};

/// Succeeds while the blackboard holds a value.
template <class T>
class CheckHasKey : public Node {
public:
    explicit CheckHasKey(Key<T> key) : m_key(key) {}

private:
    NodeState Run() override { return GetData(m_key) ? NodeState::SUCCESS : NodeState::FAILURE; }

    Key<T> m_key;
};

class ClearDestination final : public ClearKey<Destination> {
public:
    ClearDestination() : ClearKey(kDestinationPoint) {}
};

class ClearTargetTask final : public ClearKey<Handle<TaskBehaviour>> {
public:
    ClearTargetTask() : ClearKey(kTargetTask) {}
};

class ClearTargetWarehouse final : public ClearKey<Handle<WarehouseBehaviour>> {
public:
    ClearTargetWarehouse() : ClearKey(kWarehouseTarget) {}
};

class CheckHasDestination final : public CheckHasKey<Destination> {
public:
    CheckHasDestination() : CheckHasKey(kDestinationPoint) {}
};

class CheckHasTargetTask final : public CheckHasKey<Handle<TaskBehaviour>> {
public:
    CheckHasTargetTask() : CheckHasKey(kTargetTask) {}
};

class CheckIsGoingToWarehouse final : public CheckHasKey<Handle<WarehouseBehaviour>> {
public:
    CheckIsGoingToWarehouse() : CheckHasKey(kWarehouseTarget) {}
};

/// Chooses a station to work at. Fails without one.
class SetTargetTask final : public Node {
public:
    explicit SetTargetTask(Handle<TaskBehaviour> taskBehaviour) : m_taskBehaviour(taskBehaviour) {}

private:
    NodeState Run() override;

    Handle<TaskBehaviour> m_taskBehaviour;
};

/// Heads for the warehouse that the worker serves. Fails without one.
class GoToWarehouse final : public Node {
public:
    explicit GoToWarehouse(Handle<WarehouseBehaviour> warehouseBehaviour) : m_warehouseBehaviour(warehouseBehaviour) {}

private:
    NodeState Run() override;

    Handle<WarehouseBehaviour> m_warehouseBehaviour;
};

/// Puts the tree in a state of its enumeration. Only a change stamps the time and calls back.
class SetEnumState final : public Node {
public:
    explicit SetEnumState(int enumState, Callback<> callback = {})
        : m_enumState(enumState), m_callback(std::move(callback))
    {
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    explicit SetEnumState(Enum enumState, Callback<> callback = {}) : SetEnumState(int(enumState), std::move(callback))
    {
    }

private:
    NodeState Run() override;

    int m_enumState;
    Callback<> m_callback;
};

/// Succeeds while the tree is in that state.
class CheckEnumState final : public Node {
public:
    explicit CheckEnumState(int enumState) : m_enumState(enumState) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    explicit CheckEnumState(Enum enumState) : CheckEnumState(int(enumState))
    {
    }

private:
    NodeState Run() override;

    int m_enumState;
};

}  // namespace Quillo::BehaviorTree
