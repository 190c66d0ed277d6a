#pragma once

#include "game/characters/pedestrians/wander_ai.h"
#include "game/world/tasks/task_behaviour.h"

namespace Quillo {

/// A stroller who is himself a station's victim: he stands still while he is robbed, and walks on once his station
/// is ready again.
class TaskWander final : public WanderAI {
public:
    Handle<TaskBehaviour> m_taskBehaviour;

private:
    using TaskState = TaskBehaviour::TaskState;

    void OnCreate() override;
    void ComputeTaskState(TaskState previous, TaskState state);
};

}  // namespace Quillo
