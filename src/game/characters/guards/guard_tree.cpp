/*
 * Builds a guard's behaviour tree and moves the point he looks at. SetupTree puts him on his post,
 * aims the look point and returns five branches under one Parallel: two bring him home, one goes
 * through his stations, and two spot and chase. The branches hand over to one another through the
 * CopState value, so GoingBack shuts out the last three until he has arrived and turned.
 */
#include "game/characters/guards/guard_tree.h"

#include "engine/motion/tweens.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "game/characters/behavior_tree/blackboard_leaves.h"
#include "game/characters/behavior_tree/cop_leaves.h"
#include "game/characters/behavior_tree/flow_nodes.h"
#include "game/characters/behavior_tree/guard_leaves.h"
#include "game/characters/behavior_tree/movement_leaves.h"
#include "game/characters/cops/cop_branches.h"
#include "game/characters/cops/cop_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"

namespace Quillo {

using namespace BehaviorTree;

namespace {

constexpr float kPostStoppingDistance = 0.3f;  ///< Units.
constexpr float kTurnToHeadingTime = 0.5f;     ///< Seconds.

}  // namespace

void GuardTree::OnDestroy()
{
    // A glide still under way must not outlive the component that started it.
    if (lookAtTransform)
        Tweens::Kill(lookAtTransform.Get());
}

void GuardTree::SetTargetTask(int index)
{
    // The raw index is compared, before any range check. The stored value begins at -10, so a
    // first request for 0 or -1 gets through.
    if (index == m_lastTargetLooked || !lookAtTransform)
        return;
    m_lastTargetLooked = index;
    // Without this the old glide and the new one would both write the look point's position.
    Tweens::Kill(lookAtTransform.Get());
    const auto& arcade = ApplicationManager::Config().idleArcade;
    // An index out of range, an empty handle and a station without a target transform all end in
    // the look-ahead case.
    const TaskBehaviour* task = index >= 0 && size_t(index) < tasksToWatch.size() ? tasksToWatch[index].Get() : nullptr;
    if (task && task->targetTFM()) {
        const Vec3 target = task->targetTFM()->Position();
        // Only x and z go to the station; the look point keeps its own height.
        Tweens::Move(lookAtTransform.Get(), {target.x, lookAtTransform->Position().y, target.z},
                     arcade.guardChangeTargetDuration);
    } else {
        // In local space, so one unit ahead stays ahead of him however he turns.
        Tweens::LocalMove(lookAtTransform.Get(), {0, lookAtTransform->LocalPosition().y, 1},
                          arcade.guardLookForwardDuration);
    }
}

NodePtr GuardTree::SetupTree()
{
    FindCharacter();
    CopCharacter& guard = *m_character;
    if (!guard.linkedTile)
        guard.linkedTile = guard.GetObject().FindInParents<Tile>();
    const CopBranches branches(guard);

    GetTransform().SetPosition(originalPos);
    GetTransform().SetEuler(originalRot);
    // The agent is placed along with the transform, so that both agree on where he stands.
    if (branches.agent)
        branches.agent->Warp(originalPos);
    SetTargetTask(currentLookatTarget);
    const float watchTime = ApplicationManager::Config().idleArcade.guardTimeBeforeChangingTarget;
    const Handle<GuardTree> self(*this);
    const auto notIn = [](CopState state) { return Make<Inverter>(Make<CheckEnumState>(state)); };
    // These three conditions guard both goBackStart and watch: he is not catching, has no target
    // and has no target task.
    const Nodes free = {Make<Inverter>(Make<CopIsInCatchingMode>(m_character)),
                        Make<Inverter>(Make<CheckCopHasTarget>()), Make<Inverter>(Make<CheckHasTargetTask>())};

    // Starts the way home from any state but the two excluded ones, for example when Chasing is
    // still set after the target is gone. Setting GoingBack makes its own first condition fail on
    // the next pass, so the destination is not set again and again.
    const NodePtr goBackStart = CopBranches::SequenceOf({
        {notIn(CopState::LookingToPatrol), notIn(CopState::GoingBack)},
        free,
        {Make<SetEnumState>(CopState::GoingBack), Make<SetDestination>(originalPos)},
        branches.Cone(CopBranches::kHiddenVisibility, CopBranches::kWatchingTint),
    });
    // The state is released in the last step, after the walk and the turn, because it is what
    // keeps the other branches waiting.
    const NodePtr goBack = Make<Sequence>({
        Make<CheckEnumState>(CopState::GoingBack),
        Make<SuccessOnly>(Make<TaskMoveToDestination>(branches.movement, kPostStoppingDistance)),
        Make<LerpToTargetRotation>(Handle<Transform>(GetTransform()), originalRot, kTurnToHeadingTime),
        Make<SetEnumState>(CopState::LookingToPatrol),
    });
    // Both bounds of the random wait are equal, so he watches each station for the same time
    // before the next is selected.
    const NodePtr watch = CopBranches::SequenceOf({
        {notIn(CopState::GoingBack)},
        free,
        branches.Cone(CopBranches::kWatchingVisibility, CopBranches::kWatchingTint),
        {Make<SetEnumState>(CopState::LookingToPatrol), Make<GuardWatchCurrentTarget>(self),
         Make<SuccessOnly>(Make<RandomWait>(watchTime, watchTime)), Make<GuardSelectNextTarget>(self)},
    });

    return Make<Parallel>({
        goBackStart,
        goBack,
        watch,
        branches.Spot({notIn(CopState::GoingBack)}),
        branches.Chase({notIn(CopState::GoingBack)}, {Make<GuardWatchForward>(self)}),
    });
}

}  // namespace Quillo
