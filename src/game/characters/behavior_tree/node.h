#pragma once

#include "engine/base/containers.h"
#include "engine/base/handle.h"

#include <any>
#include <memory>
#include <string_view>

namespace Quillo::BehaviorTree {

enum class NodeState { RUNNING, SUCCESS, FAILURE };

/// The name of a value on the blackboard, and its type.
template <class T>
struct Key {
    std::string_view name;  ///< Of a literal.
};

class Node;

/// Shared, because one node may hang in two branches of its tree.
using NodePtr = std::shared_ptr<Node>;
using Nodes = std::vector<NodePtr>;

/// One decision or action of a tree. Nodes talk only through the blackboard: they write on the root, and read from
/// wherever they are.
class Node : public Tracked {
public:
    explicit Node(const Nodes& children = {}) { SetChildren(children); }
    Node(const Node&) = delete;
    virtual ~Node() = default;

    /// Does this frame's work.
    NodeState Evaluate() { return m_state = Run(); }
    /// The result of the last evaluation.
    NodeState State() const { return m_state; }
    virtual bool IsFlowNode() const { return false; }

    void Attach(NodePtr child);
    void Detach(const NodePtr& child);
    /// Attaches each, after those that are there.
    void SetChildren(const Nodes& children);

    /// The one that it was attached to last.
    Node* Parent() const { return m_parent; }
    const Nodes& Children() const { return m_children; }
    bool HasChildren() const { return !m_children.empty(); }
    /// Not to be asked before the tree is whole.
    Node& Root();

    /// On this node's own blackboard.
    template <class T>
    void SetData(Key<T> key, std::type_identity_t<T> value)
    {
        m_dataContext[key.name] = std::move(value);
    }

    /// From this node or the nearest one above that has it; null when none has. Good until the next write.
    template <class T>
    const T* GetData(Key<T> key) const
    {
        return std::any_cast<T>(FindData(key.name));
    }

    /// Only the nearest holder loses it. False when there is none.
    template <class T>
    bool ClearData(Key<T> key)
    {
        return RemoveData(key.name);
    }

protected:
    virtual NodeState Run() { return NodeState::FAILURE; }

    Nodes m_children;

private:
    const std::any* FindData(std::string_view name) const;
    bool RemoveData(std::string_view name);

    Node* m_parent = nullptr;
    Node* m_root = nullptr;
    Dictionary<std::string_view, std::any> m_dataContext;
    NodeState m_state = NodeState::RUNNING;
};

/// A leaf: `Make<RandomWait>(1, 4)`.
template <std::derived_from<Node> T, class... Args>
NodePtr Make(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A branch: `Make<Sequence>({check, walk})`.
template <std::derived_from<Node> T, class... Args>
NodePtr Make(std::initializer_list<NodePtr> children, Args&&... args)
{
    return std::make_shared<T>(Nodes(children), std::forward<Args>(args)...);
}

}  // namespace Quillo::BehaviorTree
