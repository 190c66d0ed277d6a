#pragma once

#include "game/characters/behavior_tree/node.h"

namespace Quillo {
class Inventory;
}

namespace Quillo::BehaviorTree {

/// Succeeds when at least one, or else every one, of the currencies with a limit is empty.
class CheckEmptyInventory final : public Node {
public:
    CheckEmptyInventory(Handle<Inventory> inventory, bool atLeastOne) : m_inventory(inventory), m_atLeastOne(atLeastOne)
    {
    }

private:
    NodeState Run() override;

    Handle<Inventory> m_inventory;
    bool m_atLeastOne;
};

/// Succeeds when at least one, or else every one, of the currencies with a limit is at it.
class CheckHasFullInventory final : public Node {
public:
    CheckHasFullInventory(Handle<Inventory> inventory, bool atLeastOne)
        : m_inventory(inventory), m_atLeastOne(atLeastOne)
    {
    }

private:
    NodeState Run() override;

    Handle<Inventory> m_inventory;
    bool m_atLeastOne;
};

}  // namespace Quillo::BehaviorTree
