#pragma once

#include "game/characters/behavior_tree/node.h"

namespace Quillo {
class GuardTree;
}

namespace Quillo::BehaviorTree {

/// Has the guard look at the station that he watches now. Always succeeds.
class GuardWatchCurrentTarget final : public Node {
public:
    explicit GuardWatchCurrentTarget(Handle<GuardTree> guardTree) : m_guardTree(guardTree) {}

private:
    NodeState Run() override;

    Handle<GuardTree> m_guardTree;
};

/// Moves the guard on to the next station that he watches, round and round. Always succeeds.
class GuardSelectNextTarget final : public Node {
public:
    explicit GuardSelectNextTarget(Handle<GuardTree> guardTree) : m_guardTree(guardTree) {}

private:
    NodeState Run() override;

    Handle<GuardTree> m_guardTree;
};

/// Has the guard look straight ahead. Always succeeds.
class GuardWatchForward final : public Node {
public:
    explicit GuardWatchForward(Handle<GuardTree> guardTree) : m_guardTree(guardTree) {}

private:
    NodeState Run() override;

    Handle<GuardTree> m_guardTree;
};

}  // namespace Quillo::BehaviorTree
