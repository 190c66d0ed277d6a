#pragma once

#include "game/characters/behavior_tree/character_tree.h"
#include "game/characters/behavior_tree/node.h"
#include "game/world/currency/currency.h"

namespace Quillo {

class WarehouseBehaviour;
class WorkerCharacter;

/// What a worker is about: the blackboard's "state".
enum class WorkerState {
    None,
    WaitCauseWarehouseIsFull,
    GoingToWarehouse,
    GoingToTask,
    DoingTask,
    WaitingForAvailableTask
};

namespace BehaviorTree {

/// Succeeds while the warehouse holds as much of the currency as it may; fails without a warehouse.
class CheckIsWarehouseFull final : public Node {
public:
    CheckIsWarehouseFull(Handle<WarehouseBehaviour> warehouse, Currency::Type currency)
        : m_warehouse(warehouse), m_currency(currency)
    {
    }

private:
    NodeState Run() override;

    Handle<WarehouseBehaviour> m_warehouse;
    Currency::Type m_currency;
};

}  // namespace BehaviorTree

/// The worker's mind: carry a full load to the warehouse, wander while it is full or while no station is free, and
/// rob the free stations of his currency otherwise. It starts once his warehouse's tile has appeared.
class WorkerTree final : public BehaviorTree::CharacterTree<WorkerCharacter> {
private:
    void OnEnable() override;
    bool Ready() const override;
    BehaviorTree::NodePtr SetupTree() override;

    BehaviorTree::NodePtr Wandering(float stoppingDistance) const;
};

}  // namespace Quillo
