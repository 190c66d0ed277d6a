#pragma once

#include "engine/scene/component.h"
#include "game/characters/behavior_tree/blackboard.h"

namespace Quillo::BehaviorTree {

/// The mind of a character: nodes that are put together once and evaluated every frame.
class Tree : public Component {
public:
    /// Builds the tree, the first time.
    void StartTree();

    /// Null until it is started.
    Node* Root() const { return m_root.get(); }
    /// 0 until one is set.
    int GetState() const;
    /// Now, until a state is set.
    double GetStateTimestamp() const;

protected:
    void OnUpdate() override;

private:
    virtual NodePtr SetupTree() = 0;

    NodePtr m_root;
};

}  // namespace Quillo::BehaviorTree
