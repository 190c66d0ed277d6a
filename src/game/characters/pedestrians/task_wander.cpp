/*
 * Ties the walking of a stroller to the state of his task: Doing halts him, Ready starts him
 * again, and other states change nothing.
 */
#include "game/characters/pedestrians/task_wander.h"

namespace Quillo {

void TaskWander::OnCreate()
{
    WanderAI::OnCreate();
    if (m_taskBehaviour)
        m_taskBehaviour->OnTaskStateChanged.Add(this, &TaskWander::ComputeTaskState);
}

void TaskWander::ComputeTaskState(TaskState /*previous*/, TaskState state)
{
    if (state == TaskState::Doing)
        StopWander();
    else if (state == TaskState::Ready)
        StartWander();
}

}  // namespace Quillo
