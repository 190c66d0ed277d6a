#pragma once

#include "engine/base/math.h"
#include "game/characters/behavior_tree/tree.h"

#include <string>
#include <vector>

namespace Quillo {

class CopCharacter;
class TaskBehaviour;

/// A guard's mind: he walks back to his post, watches his stations one after another, and spots, chases and catches
/// as a cop does. He is blind on his way back, and never counts among the cops who chase.
class GuardTree final : public BehaviorTree::Tree {
public:
    enum class CopState : int32_t { None, Patrolling, Chasing, LookingToPatrol, CatchedTarget, GoingBack };

    Handle<CopCharacter> m_character;
    std::vector<Handle<TaskBehaviour>> tasksToWatch;  ///< In turn.
    Handle<Transform> lookAtTransform;                ///< A child of his: his head and his cone turn towards it.
    int currentLookatTarget = 0;                      ///< Into tasksToWatch.
    Vec3 originalPos;                                 ///< His post, in the world.
    Vec3 originalRot;                                 ///< His heading there, Euler degrees.

    /// Glides the look point to that station, or with any index out of range straight ahead. Asking twice for the
    /// same index does nothing.
    void SetTargetTask(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    BehaviorTree::NodePtr SetupTree() override;
    void FindCharacter();

    bool m_ready = false;
    int m_lastTargetLooked = -10;
};

}  // namespace Quillo
