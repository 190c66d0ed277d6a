#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/world/tasks/task_behaviour.h"

#include <string>

namespace Quillo {

class Animator;

/// Turns a station's changes of state into its robbery scene: the worker's pose and tool, the robbed object's endless
/// wobble, the loot that vanishes when it is done, and a bop when the station is ready again. The kinds differ only in
/// what moves.
class TaskAnimation : public Component {
public:
    using TaskState = TaskBehaviour::TaskState;

    /// An effect to play when a run is done, at its point or at the station.
    struct StringTFM {
        std::string fxName;
        Handle<Transform> fxTransform;  ///< Optional.
    };

    std::vector<StringTFM> m_taskDoneFxList;
    Handle<TaskBehaviour> m_taskBehaviour;
    Handle<Transform> m_taskTransform;  ///< Optional: what bops.

protected:
    static constexpr float kReturnTime = 0.5f;  ///< Seconds back to rest after a cancel or a run.

    void OnCreate() override;
    void OnDestroy() override;

    virtual void StopAllEvents() {}
    virtual void AnimateTaskReadyFromDone() { PlayTaskReadyTween(); }
    virtual void AnimateReturnToTaskReadyFromDoing() {}
    virtual void AnimateTaskProgress() {}
    /// Every kind calls this first.
    virtual void AnimateTaskDone();

    void AnimateTaskState(TaskState taskOldState, TaskState taskNewState);
    void PlayTaskReadyTween();

    /// The station's worker now; null when it has none.
    Character* Worker() const;
    /// Sets his flag, and shows or hides the station's tool.
    void SetWorkerPose(std::string_view flag, bool on, bool withTool) const;
    /// The station's cooldown less `seconds`, never below 0.
    float CooldownAfter(float seconds) const;

private:
    Tween m_taskTween;
    Vec3 m_baseTaskTransformScale{1};
};

}  // namespace Quillo
