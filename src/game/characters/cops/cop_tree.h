#pragma once

#include "game/characters/behavior_tree/tree.h"

namespace Quillo {

class CopCharacter;

/// A cop's mind: four branches, evaluated in turn every frame. He waits, then walks to a station near his tile; he
/// looks for the player robbing or doing bad; spotted, the player is chased, caught and held until let go.
class CopTree final : public BehaviorTree::Tree {
public:
    /// The values of the blackboard's state.
    enum class CopState : int32_t { None, Patrolling, Chasing, LookingToPatrol, CatchedTarget };

    Handle<CopCharacter> m_character;
    int m_patrolRadius = 4;  ///< Tiles across the block of stations he patrols; half of it each way.

    CopState ActiveState() const { return activeState; }
    /// Keeps PlayerCharacter::copsChasingCount: a cop counts while his state is Chasing.
    void SetActiveState(CopState state);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    BehaviorTree::NodePtr SetupTree() override;
    void FindCharacter();
    BehaviorTree::NodePtr PatrolCandidates() const;

    bool m_ready = false;
    CopState activeState = CopState::None;
};

}  // namespace Quillo
