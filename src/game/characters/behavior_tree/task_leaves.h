#pragma once

#include "game/characters/behavior_tree/node.h"

namespace Quillo {
class Character;
class TaskBehaviour;
class WorkerCharacter;
}  // namespace Quillo

/// The checks that a tree makes on the task stations around it. Each fails without its station.
namespace Quillo::BehaviorTree {

/// Succeeds while that character is the one working the station.
class CheckIsDoingTask final : public Node {
public:
    CheckIsDoingTask(Handle<TaskBehaviour> task, Handle<Character> character) : m_task(task), m_character(character) {}

private:
    NodeState Run() override;

    Handle<TaskBehaviour> m_task;
    Handle<Character> m_character;
};

/// Succeeds while the station is switched on itself, whatever its parents, and its tile has appeared: unlocked and
/// grown.
class CheckTaskAppeared final : public Node {
public:
    explicit CheckTaskAppeared(Handle<TaskBehaviour> task) : m_task(task) {}

private:
    NodeState Run() override;

    Handle<TaskBehaviour> m_task;
};

/// Succeeds while the station rests after a run, or is not in the scene.
class CheckTaskIsDone final : public Node {
public:
    explicit CheckTaskIsDone(Handle<TaskBehaviour> task) : m_task(task) {}

private:
    NodeState Run() override;

    Handle<TaskBehaviour> m_task;
};

/// Succeeds while the station waits for somebody to rob it.
class CheckTaskIsReady final : public Node {
public:
    explicit CheckTaskIsReady(Handle<TaskBehaviour> task) : m_task(task) {}

private:
    NodeState Run() override;

    Handle<TaskBehaviour> m_task;
};

/// Succeeds, and forgets the worker's target task, once that station is lost to him: somebody else works it, it
/// rests, it has left the scene or it is gone. Fails while it is still his to do.
class CheckTargetTaskIsAvailable final : public Node {
public:
    explicit CheckTargetTaskIsAvailable(Handle<WorkerCharacter> character) : m_character(character) {}

private:
    NodeState Run() override;
    NodeState Lose();

    Handle<WorkerCharacter> m_character;
};

}  // namespace Quillo::BehaviorTree
