/*
 * Links nodes into a tree and looks up blackboard values from a node upwards through its parents.
 * Children are owned jointly, but the parent is a plain pointer to the last node attached to, so
 * lookups climb that branch alone.
 */
#include "game/characters/behavior_tree/node.h"

namespace Quillo::BehaviorTree {

void Node::Attach(NodePtr child) { m_children.emplace_back(std::move(child))->m_parent = this; }

void Node::Detach(const NodePtr& child)
{
    child->m_parent = nullptr;
    RemoveFirst(m_children, child);
}

void Node::SetChildren(const Nodes& children)
{
    for (const NodePtr& child : children)
        Attach(child);
}

Node& Node::Root()
{
    // Each node on the way up caches the answer, so attaching the top to another node later does
    // not change it.
    if (!m_root)
        m_root = m_parent ? &m_parent->Root() : this;
    return *m_root;
}

const std::any* Node::FindData(std::string_view name) const
{
    const std::any* value = m_dataContext.Find(name);
    return value || !m_parent ? value : m_parent->FindData(name);
}

bool Node::RemoveData(std::string_view name)
{
    // Stops at the first holder, so a value of the same name further up comes into view again.
    return m_dataContext.Remove(name) || (m_parent && m_parent->RemoveData(name));
}

}  // namespace Quillo::BehaviorTree
