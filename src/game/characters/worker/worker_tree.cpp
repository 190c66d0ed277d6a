/*
 * Builds and starts the behaviour tree that moves a worker. SetupTree joins six branches in one
 * Parallel, and the guards at the head of each decide which of them act. The branches hand work to
 * each other through the tree's stored state, target and destination: one picks a station, another
 * walks to it and robs, and two more handle the trip to the warehouse. Stations, warehouse,
 * currency and stopping distance are read while the tree is built, so they must be known by then.
 */
#include "game/characters/worker/worker_tree.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "game/characters/ai_character_movement.h"
#include "game/characters/behavior_tree/blackboard_leaves.h"
#include "game/characters/behavior_tree/flow_nodes.h"
#include "game/characters/behavior_tree/inventory_leaves.h"
#include "game/characters/behavior_tree/movement_leaves.h"
#include "game/characters/behavior_tree/task_leaves.h"
#include "game/characters/worker/worker_character.h"
#include "game/world/currency/inventory.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {

using namespace BehaviorTree;

namespace {

constexpr float kFirstWaitMin = 1;  ///< Seconds of a wander's pause.
constexpr float kFirstWaitMax = 4;
constexpr float kWanderRadii[] = {12, 10, 8, 6};  ///< Units; each is tried when the last had no usable path.

// Turns a check round for use as a guard. It also makes a step that succeeded count as failed,
// which sends an enclosing Selector on to its next child.
NodePtr Not(NodePtr node) { return Make<Inverter>(std::move(node)); }

}  // namespace

NodeState BehaviorTree::CheckIsWarehouseFull::Run()
{
    // An empty warehouse handle gives FAILURE, so the branches that begin with Not(full()) stay
    // open without a warehouse.
    return m_warehouse && m_warehouse->inventory().HasReachLimit(m_currency) ? NodeState::SUCCESS : NodeState::FAILURE;
}

void WorkerTree::OnEnable()
{
    CharacterTree::OnEnable();
    // Each time he is enabled he is put at the spawn point; with any link missing he stays where
    // he is.
    if (m_character && m_character->linkedWarehouse && m_character->linkedWarehouse->workerSpawn())
        GetObject().SetPosition(m_character->linkedWarehouse->workerSpawn()->Position());
}

bool WorkerTree::Ready() const
{
    // A missing character, warehouse or tile ends as a null pointer here and counts as not ready.
    const WarehouseBehaviour* warehouse = m_character ? m_character->linkedWarehouse.Get() : nullptr;
    const Tile* tile = warehouse ? warehouse->linkedTile() : nullptr;
    return tile && tile->Appeared();
}

// Uses m_character unchecked, so it may be called only once FindCharacter has succeeded.
NodePtr WorkerTree::Wandering(float stoppingDistance) const
{
    auto* movement = dynamic_cast<AICharacterMovement*>(m_character->m_characterMovement.Get());
    const auto walk = [&] { return Make<TaskMoveToDestination>(movement, stoppingDistance); };
    const Transform& self = m_character->GetTransform();
    // A Selector stops at the first child that succeeds, so the finished pause is inverted to let
    // it go on to the search for a point.
    Nodes tries = {Not(Make<RandomWait>(kFirstWaitMin, kFirstWaitMax))};
    for (const float radius : kWanderRadii) {
        // No point has been chosen before the first radius, so no walk goes in there. The list
        // becomes: wait, pick within 12, walk, pick within 10, walk, pick within 8, walk, pick
        // within 6.
        if (tries.size() > 1)
            tries.push_back(walk());
        // Inverted so that a point found leads on to the walk; if that walk fails, the Selector
        // reaches the next smaller radius.
        tries.push_back(Not(Make<SetRandomDestinationInRadius>(self, radius)));
    }
    // The last point is only stored: the first branch walks to it on the next frame.
    return Make<Selector>({Make<Sequence>({Make<CheckHasDestination>(), walk()}), std::make_shared<Selector>(tries)});
}

NodePtr WorkerTree::SetupTree()
{
    // Must come first: the next line and Wandering both dereference m_character.
    FindCharacter();
    WorkerCharacter& worker = *m_character;
    const Handle<WarehouseBehaviour> warehouse = worker.linkedWarehouse;
    auto* movement = dynamic_cast<AICharacterMovement*>(worker.m_characterMovement.Get());
    const float stop = movement && movement->m_navMeshAgent ? movement->m_navMeshAgent->m_stoppingDistance : 0;
    const auto walk = [&] { return Make<TaskMoveToDestination>(movement, stop); };
    const Callback<> bubble{&worker, &WorkerCharacter::RefreshSpeechBubble};
    const Currency::Type currency = worker.workerCurrency();
    // Makes a new node at each call, so every branch owns its own check.
    const auto full = [&] { return Make<CheckIsWarehouseFull>(warehouse, currency); };
    const Handle<Inventory> pockets = worker.m_characterInventory;

    // A station is his to take when it waits for a robber or he is robbing it already, and it is not resting.
    Nodes candidates;
    // The stations are listed once, while the tree is built, with one candidate for each live
    // handle.
    for (const Handle<TaskBehaviour>& task : worker.tasks()) {
        if (!task)
            continue;
        // The checks stand before the two setters, so a station that is refused leaves the target
        // and the destination untouched.
        candidates.push_back(Make<Sequence>({
            Make<Selector>({Make<CheckTaskIsReady>(task), Make<CheckIsDoingTask>(task, &worker)}),
            Not(Make<CheckTaskIsDone>(task)),
            Make<SetTargetTask>(task),
            Make<SetDestination>(*task->aiTransformTarget()),
        }));
    }
    // Two branches share this one node. Their opposite tests of full() keep them from wandering at
    // once.
    const NodePtr wandering = Wandering(stop);

    // Starts a trip once, when his pockets are full and no trip is under way. The old target and
    // destination are cleared before the new destination is set. Without a spawn point that
    // destination is the place where he stood when the tree was built.
    const NodePtr goToWarehouse = Make<Sequence>({
        Not(full()),
        Not(Make<CheckIsGoingToWarehouse>()),
        Make<CheckHasFullInventory>(pockets, true),
        Make<SetEnumState>(WorkerState::GoingToWarehouse, bubble),
        Make<GoToWarehouse>(warehouse),
        Make<ClearTargetTask>(),
        Make<ClearDestination>(),
        warehouse && warehouse->workerSpawn() ? Make<SetDestination>(*warehouse->workerSpawn())
                                              : Make<SetDestination>(worker.GetTransform().Position()),
    });
    // Either the end of the walk or empty pockets can finish the trip. The clearing steps come
    // after it in the Sequence, so that he can pick a station again.
    const NodePtr deliver = Make<Sequence>({
        Not(full()),
        Make<CheckIsGoingToWarehouse>(),
        Make<SuccessOnly>(Make<ParallelOneSuccess>({walk(), Make<CheckEmptyInventory>(pockets, false)})),
        Make<ClearDestination>(),
        Make<ClearTargetTask>(),
        Make<ClearTargetWarehouse>(),
    });
    // Tries the candidates, and only when all of them fail marks him as waiting, the state that
    // nothingToDo looks for.
    const NodePtr pickTask = Make<Sequence>({
        Not(full()),
        Not(Make<CheckIsGoingToWarehouse>()),
        Not(Make<CheckHasTargetTask>()),
        Make<Selector>({std::make_shared<Selector>(candidates, true),
                        Not(Make<SetEnumState>(WorkerState::WaitingForAvailableTask, bubble))}),
    });
    // Once he stands on its place the walk has nothing left to do, and he robs.
    const NodePtr doTask = Make<Sequence>({
        Not(full()),
        Not(Make<CheckIsGoingToWarehouse>()),
        Make<CheckHasTargetTask>(),
        Make<SetEnumState>(WorkerState::GoingToTask, bubble),
        Make<Parallel>({Make<CheckTargetTaskIsAvailable>(&worker),
                        Make<Selector>({walk(), Make<SetEnumState>(WorkerState::DoingTask)})}),
    });
    // The target is dropped before he wanders, so once there is room again pickTask, which needs
    // him to have none, chooses afresh.
    const NodePtr warehouseIsFull = Make<Sequence>({
        full(),
        Make<ClearTargetTask>(),
        Make<ClearTargetWarehouse>(),
        Make<SetEnumState>(WorkerState::WaitCauseWarehouseIsFull, bubble),
        wandering,
    });
    const NodePtr nothingToDo = Make<Sequence>({
        Not(full()),
        Make<CheckEnumState>(WorkerState::WaitingForAvailableTask),
        Make<ClearTargetTask>(),
        Make<ClearTargetWarehouse>(),
        wandering,
    });
    // With a full warehouse only warehouseIsFull gets past its first guard, as the other five all
    // begin with Not(full()).
    return Make<Parallel>({goToWarehouse, deliver, pickTask, doTask, warehouseIsFull, nothingToDo});
}

}  // namespace Quillo
