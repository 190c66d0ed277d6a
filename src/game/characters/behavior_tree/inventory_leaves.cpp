/*
 * Answers questions about an inventory with SUCCESS or FAILURE, never RUNNING; one that is gone
 * fails both, and so counts as neither empty nor full.
 */
#include "game/characters/behavior_tree/inventory_leaves.h"

#include "game/world/currency/inventory.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

NodeState CheckEmptyInventory::Run() { return m_inventory && m_inventory->IsEmpty(m_atLeastOne) ? SUCCESS : FAILURE; }

NodeState CheckHasFullInventory::Run()
{
    return m_inventory && m_inventory->HasReachLimit(m_atLeastOne) ? SUCCESS : FAILURE;
}

}  // namespace Quillo::BehaviorTree
