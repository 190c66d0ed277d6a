/*
 * Builds a cop's behaviour tree and keeps the shared count of chasing cops in step with it. The
 * nodes write their state to the blackboard; Evaluate copies it into SetActiveState, which adjusts
 * the count on entering or leaving Chasing. Two of the four branches hand over to each other
 * through the target task: one picks a station when there is none, the other walks there and
 * clears it.
 */
#include "game/characters/cops/cop_tree.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/characters/behavior_tree/blackboard_leaves.h"
#include "game/characters/behavior_tree/cop_leaves.h"
#include "game/characters/behavior_tree/effect_leaves.h"
#include "game/characters/behavior_tree/flow_nodes.h"
#include "game/characters/behavior_tree/movement_leaves.h"
#include "game/characters/behavior_tree/task_leaves.h"
#include "game/characters/cops/cop_branches.h"
#include "game/characters/cops/cop_character.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {

using namespace BehaviorTree;

namespace {

constexpr float kPatrolStoppingDistance = 5;  ///< Units from the station.
constexpr std::string_view kUnreachable = "COP CAN'T REACH DESTINATION (SEARCHING NEW) - PLEASE CHECK NAVMESH";

}  // namespace

// Takes a cop destroyed in mid-chase out of the count. KillableCharacterTree reads it too, and
// would otherwise keep its fighters from fighting.
void CopTree::OnDestroy() { SetActiveState(CopState::None); }

void CopTree::SetActiveState(CopState state)
{
    // Evaluate comes here every time with the state it finds, so an unchanged one must not count
    // again.
    if (state == activeState)
        return;
    if (activeState == CopState::Chasing)
        PlayerCharacter::copsChasingCount = PlayerCharacter::copsChasingCount - 1;
    activeState = state;
    if (activeState == CopState::Chasing)
        PlayerCharacter::copsChasingCount = PlayerCharacter::copsChasingCount + 1;
}

void CopTree::Evaluate()
{
    // Read before the nodes run: a state that they set in this pass reaches the count in the next
    // one.
    SetActiveState(CopState(GetState()));
    CharacterTree::Evaluate();
}

NodePtr CopTree::PatrolCandidates() const
{
    Nodes candidates;
    const Tile& home = *m_character->linkedTile;
    // Whole division: a radius of 4 gives a reach of 2, thus 5 by 5 tiles with his own in the
    // middle, and a radius of 5 gives the same.
    const int reach = m_patrolRadius / 2;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const Tile* tile = home.tilemap->FindTile(home.position + Int2{dx, dy});
            for (const Handle<TaskBehaviour>& task :
                 tile ? tile->m_linkedTasks : std::vector<Handle<TaskBehaviour>>{}) {
                if (!task)
                    continue;
                // Stations are gathered once, while the tree is built, so whether one has appeared
                // is left to a node that checks it at run time.
                candidates.push_back(Make<Sequence>({Make<CheckTaskAppeared>(task), Make<SetTargetTask>(task),
                                                     Make<SetDestination>(*task->aiTransformTarget())}));
            }
        }
    }
    return std::make_shared<Selector>(candidates, true);
}

NodePtr CopTree::SetupTree()
{
    FindCharacter();
    CopCharacter& cop = *m_character;
    // PatrolCandidates dereferences the tile, so it has to be known by now, whether or not the cop
    // has looked it up himself.
    if (!cop.linkedTile)
        cop.linkedTile = cop.GetObject().FindInParents<Tile>();
    const CopBranches branches(cop);
    const auto& arcade = ApplicationManager::Config().idleArcade;

    // The last guard shuts this branch as soon as a candidate has set a target task; the same task
    // opens the patrol branch.
    const NodePtr lookForPatrol = CopBranches::SequenceOf({
        {Make<Inverter>(Make<CopIsInCatchingMode>(m_character)), Make<Inverter>(Make<CheckCopHasTarget>()),
         Make<Inverter>(Make<CheckHasTargetTask>())},
        branches.Cone(CopBranches::kWatchingVisibility, CopBranches::kWatchingTint),
        {Make<SetEnumState>(CopState::LookingToPatrol),
         Make<SuccessOnly>(Make<RandomWait>(arcade.copPatrolWaitingTime.x, arcade.copPatrolWaitingTime.y)),
         Make<SetAgentMaxSpeed>(branches.agent, arcade.maxCopPatrolSpeed), PatrolCandidates()},
    });

    // Taken when the walk fails. Clearing both the task and the target lets the guards of
    // lookForPatrol pass again, so that he picks another station.
    const NodePtr giveUpUnreachable = Make<Inverter>(Make<Parallel>({
        Make<ClearTargetTask>(),
        Make<CopClearTarget>(m_character),
        Make<SetEnumState>(CopState::LookingToPatrol),
        Make<DebugNode>(std::string(kUnreachable), DebugNode::DebugType::Error),
    }));
    // Clearing the task after the walk is what sends him back to waiting and choosing; without it
    // he would keep the same station.
    const NodePtr patrol = Make<Sequence>({
        Make<Inverter>(Make<CopIsInCatchingMode>(m_character)),
        Make<Inverter>(Make<CheckCopHasTarget>()),
        Make<CheckHasTargetTask>(),
        Make<SetEnumState>(CopState::Patrolling),
        Make<SuccessOnly>(Make<Selector>(
            {Make<TaskMoveToDestination>(branches.movement, kPatrolStoppingDistance), giveUpUnreachable})),
        Make<ClearTargetTask>(),
        Make<SetEnumState>(CopState::CatchedTarget),
    });

    return Make<Parallel>({
        lookForPatrol,
        patrol,
        branches.Spot({}),
        branches.Chase({}, {}),
    });
}

}  // namespace Quillo
