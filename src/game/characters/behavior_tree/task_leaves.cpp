#include "game/characters/behavior_tree/task_leaves.h"

#include "engine/scene/object.h"
#include "game/characters/behavior_tree/blackboard.h"
#include "game/characters/worker/worker_character.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

NodeState CheckIsDoingTask::Run()
{
    const Character* active = m_task ? m_task->activeCharacter() : nullptr;
    return active && active == m_character.Get() ? SUCCESS : FAILURE;
}

NodeState CheckTaskAppeared::Run()
{
    const Tile* tile = m_task ? m_task->linkedTile.Get() : nullptr;
    // An unlocked tile that is still growing has no ground to walk to yet.
    return tile && tile->Appeared() && m_task->GetObject().IsActiveSelf() ? SUCCESS : FAILURE;
}

NodeState CheckTaskIsDone::Run()
{
    if (!m_task)
        return FAILURE;
    return m_task->IsAvailableOrDoing() ? FAILURE : SUCCESS;
}

NodeState CheckTaskIsReady::Run()
{
    return m_task && m_task->TaskStatus() == TaskBehaviour::TaskState::Ready ? SUCCESS : FAILURE;
}

NodeState CheckTargetTaskIsAvailable::Run()
{
    const Handle<TaskBehaviour>* target = GetData(kTargetTask);
    // A station that has been destroyed is as lost as one that another has taken.
    const TaskBehaviour* task = target ? target->Get() : nullptr;
    if (!task)
        return Lose();
    const Character* active = task->activeCharacter();
    if (active && active != m_character.Get())
        return Lose();
    return task->IsAvailableOrDoing() ? FAILURE : Lose();
}

NodeState CheckTargetTaskIsAvailable::Lose()
{
    ClearData(kTargetTask);
    return SUCCESS;
}

}  // namespace Quillo::BehaviorTree
