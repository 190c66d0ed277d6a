#pragma once

#include "game/characters/behavior_tree/node.h"

namespace Quillo::BehaviorTree {

/// Succeeds while the player whom a cop has spotted is free and has been chased for no longer than cops give it.
/// Otherwise the chase is given up: the cop forgets where to go and when he spotted him, but not whom.
class CheckCopHasTarget final : public Node {
private:
    NodeState Run() override;
    NodeState GiveUp();
};

/// Succeeds once a cop has watched his target for longer than a moment.
class CopWaitBeforeChase final : public Node {
public:
    explicit CopWaitBeforeChase(float timeToWait) : m_timeToWait(timeToWait) {}

private:
    NodeState Run() override;

    float m_timeToWait;  ///< Seconds of game time.
};

}  // namespace Quillo::BehaviorTree
