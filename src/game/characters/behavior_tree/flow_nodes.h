#pragma once

#include "engine/base/event.h"
#include "game/characters/behavior_tree/node.h"

#include <string>

namespace Quillo::BehaviorTree {

/// A composite that may shuffle its children before each evaluation.
class AOrderedNode : public Node {
public:
    explicit AOrderedNode(const Nodes& children = {}, bool isRandom = false) : Node(children), m_isRandom(isRandom) {}

protected:
    const Nodes& ChildrenInOrder();

private:
    bool m_isRandom;
};

/// Stops at the first child that does not fail, and gives its result.
class Selector final : public AOrderedNode {
    using AOrderedNode::AOrderedNode;
    NodeState Run() override;
};

/// Stops only at a failure: it goes on past a running child, and is then running itself.
class Sequence final : public AOrderedNode {
    using AOrderedNode::AOrderedNode;
    NodeState Run() override;
};

/// Evaluates every child. Fails when all do, and else runs while any does.
class Parallel final : public Node {
    using Node::Node;
    NodeState Run() override;
};

/// Succeeds with the first child that does. Fails when all do, and else runs.
class ParallelOneSuccess final : public Node {
    using Node::Node;
    NodeState Run() override;
};

/// Works on its first child, and fails without one.
class ADecorator : public Node {
public:
    using Node::Node;
    explicit ADecorator(NodePtr child) { Attach(std::move(child)); }

private:
    NodeState Run() final { return HasChildren() ? Decorate(*m_children.front()) : NodeState::FAILURE; }
    virtual NodeState Decorate(Node& child) = 0;
};

/// Swaps success and failure.
class Inverter final : public ADecorator {
    using ADecorator::ADecorator;
    NodeState Decorate(Node& child) override;
};

/// Reads running as failure, which holds a sequence up until a wait or a walk is over.
class SuccessOnly final : public ADecorator {
    using ADecorator::ADecorator;
    NodeState Decorate(Node& child) override;
};

/// Runs for `delay` seconds, then evaluates its child once, succeeds and begins again.
class Timer final : public ADecorator {
public:
    explicit Timer(float delay, Callback<> tickEnded = {}) : Timer({}, delay, std::move(tickEnded)) {}
    Timer(const Nodes& children, float delay, Callback<> tickEnded = {});

    Event<> onTickEnded;

private:
    NodeState Decorate(Node& child) override;

    float m_delay;
    float m_time;
};

/// Succeeds once after a random number of seconds, then begins again. Its time runs on while it is not evaluated.
class RandomWait final : public Node {
public:
    RandomWait(float min, float max) : m_minWait(min), m_maxWait(max) {}

private:
    enum class WaitState { None, Waiting, Done };

    NodeState Run() override;

    double m_startedAt = 0;
    float m_minWait;
    float m_maxWait;
    float m_currentWait = 0;
    WaitState m_waitState = WaitState::None;
};

/// Calls back or writes to the log, and succeeds.
class DebugNode final : public Node {
public:
    enum class DebugType { Log, Warning, Error };

    explicit DebugNode(Callback<> callback) : m_callback(std::move(callback)) {}
    DebugNode(std::string debug, DebugType type) : m_debug(std::move(debug)), m_debugType(type) {}

private:
    NodeState Run() override;

    std::string m_debug;
    DebugType m_debugType = DebugType::Log;
    Callback<> m_callback;
};

}  // namespace Quillo::BehaviorTree
