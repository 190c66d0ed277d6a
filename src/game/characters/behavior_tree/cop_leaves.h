#pragma once

#include "game/characters/behavior_tree/node.h"

namespace Quillo {
class Character;
class CopCharacter;
}  // namespace Quillo

namespace Quillo::BehaviorTree {

/// Succeeds while a minigame is being played.
class CheckIsInMinigame final : public Node {
private:
    NodeState Run() override;
};

/// Succeeds while the cop holds somebody.
class CopIsInCatchingMode final : public Node {
public:
    explicit CopIsInCatchingMode(Handle<CopCharacter> copCharacter) : m_copCharacter(copCharacter) {}

private:
    NodeState Run() override;

    Handle<CopCharacter> m_copCharacter;
};

/// Looks for the player robbing a station or doing bad within the cop's cone. When it sees him, the cop's target is
/// the player, chased from now on. A bad deed wins over a robbery seen at the same look.
class CopCheckForBadBehaviour final : public Node {
public:
    explicit CopCheckForBadBehaviour(Handle<CopCharacter> character) : m_character(character) {}

private:
    NodeState Run() override;
    void Spot(Character& target);

    Handle<CopCharacter> m_character;
};

/// Catches the player whom the cop has run down, and holds him. Always succeeds.
class CopCatchTarget final : public Node {
public:
    explicit CopCatchTarget(Handle<CopCharacter> copCharacter) : m_copCharacter(copCharacter) {}

private:
    NodeState Run() override;

    Handle<CopCharacter> m_copCharacter;
};

/// Lets go of whomever the cop holds, releases the player from any cop, and forgets the chase. Always succeeds.
class CopClearTarget final : public Node {
public:
    explicit CopClearTarget(Handle<CopCharacter> character) : m_character(character) {}

private:
    NodeState Run() override;

    Handle<CopCharacter> m_character;
};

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
