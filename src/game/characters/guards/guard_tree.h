#pragma once

#include "engine/base/math.h"
#include "game/characters/behavior_tree/character_tree.h"

#include <string>
#include <vector>

namespace Quillo {

class CopCharacter;
class TaskBehaviour;

/// A guard's mind: he walks back to his post, watches his stations one after another, and spots, chases and catches
/// as a cop does. He is blind on his way back, and never counts among the cops who chase.
class GuardTree final : public BehaviorTree::CharacterTree<CopCharacter> {
public:
    enum class CopState : int32_t { None, Patrolling, Chasing, LookingToPatrol, CatchedTarget, GoingBack };

    std::vector<Handle<TaskBehaviour>> tasksToWatch;  ///< In turn.
    Handle<Transform> lookAtTransform;                ///< A child of his: his head and his cone turn towards it.
    int currentLookatTarget = 0;                      ///< Into tasksToWatch.
    Vec3 originalPos;                                 ///< His post, in the world.
    Vec3 originalRot;                                 ///< His heading there, Euler degrees.

    /// Glides the look point to that station, or with any index out of range straight ahead. Asking twice for the
    /// same index does nothing.
    void SetTargetTask(int index);

private:
    void OnDestroy() override;

    BehaviorTree::NodePtr SetupTree() override;

    int m_lastTargetLooked = -10;
};

}  // namespace Quillo
