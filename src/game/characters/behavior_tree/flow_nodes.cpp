/*
 * Turns the results of child nodes into one result per evaluation, and adds waits and debug
 * output. The composites keep no position between evaluations: each run starts again at the first
 * child, so one that has already succeeded is evaluated again while a later one is still running.
 * Timer and RandomWait do carry state over from one evaluation to the next.
 */
#include "game/characters/behavior_tree/flow_nodes.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace Quillo::BehaviorTree {

using enum NodeState;

const Nodes& AOrderedNode::ChildrenInOrder()
{
    // Shuffles the member itself, so Children() shows the new order too, and the next shuffle
    // starts from it.
    if (m_isRandom)
        Random().Shuffle(m_children);
    return m_children;
}

NodeState Selector::Run()
{
    for (const NodePtr& child : ChildrenInOrder()) {
        if (child->Evaluate() != FAILURE)
            return child->State();
    }
    return FAILURE;
}

NodeState Sequence::Run()
{
    NodeState result = SUCCESS;
    for (const NodePtr& child : ChildrenInOrder()) {
        // Children behind a failure are not evaluated in this run, so their State() is still that
        // of an earlier one.
        if (child->Evaluate() == FAILURE)
            return FAILURE;
        if (child->State() == RUNNING)
            result = RUNNING;
    }
    return result;
}

NodeState Parallel::Run()
{
    NodeState result = FAILURE;
    for (const NodePtr& child : m_children) {
        // Evaluate() stands first in the condition so that it is called for each child, whatever
        // the result so far. RUNNING sticks: SUCCESS, RUNNING, SUCCESS gives RUNNING.
        if (child->Evaluate() != FAILURE && result != RUNNING)
            result = child->State();
    }
    return result;
}

NodeState ParallelOneSuccess::Run()
{
    NodeState result = FAILURE;
    for (const NodePtr& child : m_children) {
        if (child->Evaluate() == SUCCESS)
            return SUCCESS;
        if (child->State() == RUNNING)
            result = RUNNING;
    }
    return result;
}

NodeState Inverter::Decorate(Node& child)
{
    const NodeState result = child.Evaluate();
    return result == RUNNING ? RUNNING : result == SUCCESS ? FAILURE : SUCCESS;
}

NodeState SuccessOnly::Decorate(Node& child) { return child.Evaluate() == SUCCESS ? SUCCESS : FAILURE; }

Timer::Timer(const Nodes& children, float delay, Callback<> tickEnded)
    : ADecorator(children), m_delay(delay), m_time(delay)
{
    onTickEnded.Add(std::move(tickEnded));
}

NodeState Timer::Decorate(Node& child)
{
    // Time counts down only while this is evaluated, and the step that uses it up still returns
    // RUNNING. With a delay of 1 and frames of 0.5 the results are RUNNING, RUNNING, SUCCESS.
    if (m_time > 0) {
        m_time -= Time::Delta();
        return RUNNING;
    }
    m_time = m_delay;
    child.Evaluate();
    onTickEnded.Raise();
    return SUCCESS;
}

NodeState RandomWait::Run()
{
    // The evaluation that draws a wait returns RUNNING even if the wait is 0, as the clock is
    // first checked on the next one.
    if (m_waitState != WaitState::Waiting) {
        m_startedAt = Time::Now();
        m_currentWait = Random().Range(m_minWait, m_maxWait);
        m_waitState = WaitState::Waiting;
    } else if (Time::Since(m_startedAt) >= m_currentWait) {
        m_waitState = WaitState::Done;
    }
    return m_waitState == WaitState::Done ? SUCCESS : RUNNING;
}

NodeState DebugNode::Run()
{
    if (m_callback)
        m_callback();
    else if (m_debugType == DebugType::Error)
        Log::Error("{}", m_debug);
    else if (m_debugType == DebugType::Warning)
        Log::Warning("{}", m_debug);
    else
        Log::Info("{}", m_debug);
    return SUCCESS;
}

}  // namespace Quillo::BehaviorTree
