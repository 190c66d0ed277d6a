/*
 * Steers a guard's gaze by an index kept in the GuardTree: one leaf advances it, and another
 * passes it to SetTargetTask, so advancing alone hands over no new target.
 */
#include "game/characters/behavior_tree/guard_leaves.h"

#include "game/characters/guards/guard_tree.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

NodeState GuardWatchCurrentTarget::Run()
{
    if (m_guardTree)
        m_guardTree->SetTargetTask(m_guardTree->currentLookatTarget);
    return SUCCESS;
}

NodeState GuardSelectNextTarget::Run()
{
    if (!m_guardTree)
        return SUCCESS;
    const int count = int(m_guardTree->tasksToWatch.size());
    const int next = m_guardTree->currentLookatTarget + 1;
    // With 3 stations, index 2 goes to 3 % 3 = 0. The check keeps an empty list from dividing by
    // zero.
    m_guardTree->currentLookatTarget = count > 0 ? next % count : next;
    return SUCCESS;
}

NodeState GuardWatchForward::Run()
{
    if (m_guardTree)
        m_guardTree->SetTargetTask(-1);
    return SUCCESS;
}

}  // namespace Quillo::BehaviorTree
