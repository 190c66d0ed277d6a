#pragma once

#include "game/characters/behavior_tree/character_tree.h"

namespace Quillo {

class CopCharacter;

/// A cop's mind: four branches, evaluated in turn every frame. He waits, then walks to a station near his tile; he
/// looks for the player robbing or doing bad; spotted, the player is chased, caught and held until let go.
class CopTree final : public BehaviorTree::CharacterTree<CopCharacter> {
public:
    /// The values of the blackboard's state.
    enum class CopState : int32_t { None, Patrolling, Chasing, LookingToPatrol, CatchedTarget };

    int m_patrolRadius = 4;  ///< Tiles across the block of stations he patrols; half of it each way.

    CopState ActiveState() const { return activeState; }
    /// Keeps PlayerCharacter::copsChasingCount: a cop counts while his state is Chasing.
    void SetActiveState(CopState state);

private:
    void OnDestroy() override;
    void Evaluate() override;

    BehaviorTree::NodePtr SetupTree() override;
    BehaviorTree::NodePtr PatrolCandidates() const;

    CopState activeState = CopState::None;
};

}  // namespace Quillo
