#pragma once

#include "engine/base/color.h"
#include "game/characters/behavior_tree/node.h"

namespace Quillo {

class AICharacterMovement;
class CopCharacter;
class MeshRenderer;
class NavAgent;

/// What the trees of cops and guards share: the looks of the cone, and the branches that spot the player and then
/// chase, catch and hold him. The value of the Chasing state is the same in both trees.
struct CopBranches {
    static constexpr int kChasingState = 2;
    static constexpr float kWatchingVisibility = 0.8f;
    static constexpr float kSpottedVisibility = 1;
    static constexpr float kHiddenVisibility = 0;
    static constexpr Color kWatchingTint = kWhite;
    static constexpr Color kSpottedTint{1, 0, 0, 1};

    explicit CopBranches(CopCharacter& cop);

    /// A sequence of the parts' nodes, in order.
    static BehaviorTree::NodePtr SequenceOf(std::initializer_list<BehaviorTree::Nodes> parts);

    /// Turns the cone's visibility and tint.
    BehaviorTree::Nodes Cone(float visibility, Color tint) const;
    /// Whistles, reddens the cone and sets the chase speed when he sees the player. `first` guards it.
    BehaviorTree::NodePtr Spot(BehaviorTree::Nodes first) const;
    /// Waits a second after the spot, runs the player down and holds him. `afterWait` runs before he sets off.
    BehaviorTree::NodePtr Chase(BehaviorTree::Nodes first, BehaviorTree::Nodes afterWait) const;

    Handle<CopCharacter> cop;
    Handle<AICharacterMovement> movement;
    Handle<NavAgent> agent;
    Handle<MeshRenderer> cone;
};

}  // namespace Quillo
