#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

class Character;
class GroupTrigger;

/// Several trigger volumes below its object that act as one: it is occupied while any of them is. A volume that is
/// destroyed or put away while occupied has been left.
class GroupTriggers : public Component {
public:
    Event<> onTriggerEnter;  ///< The group became occupied.
    Event<> onTriggerExit;   ///< The group became empty.

    /// Called by each member volume for the colliders that come into it and leave it.
    virtual void OnGroupTriggerEnter(GroupTrigger& volume, Collider& other);
    virtual void OnGroupTriggerExit(GroupTrigger& volume, Collider& other);

protected:
    void OnUpdate() override;

    /// The member volumes now occupied, each once.
    std::vector<Handle<GroupTrigger>> m_groupTriggers;
};

/// One of the volumes of the group among its parents. Its collider is a trigger.
class GroupTrigger final : public Component, public TriggerListener {
public:
    Handle<GroupTriggers> m_groupTriggers;  ///< Found among the parents when it is not set.

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
};

/// Counts the characters inside the group, each as often as the member volumes that he is in, and tells when the
/// first one comes in or the last one leaves. Only those who open doors count. A character who is destroyed or put
/// away inside has left.
class CharacterGroupTriggers final : public GroupTriggers {
public:
    bool playerOnly = false;  ///< Only the player counts.

    void OnGroupTriggerEnter(GroupTrigger& volume, Collider& other) override;
    void OnGroupTriggerExit(GroupTrigger& volume, Collider& other) override;

    bool hasCharacterInside() const { return !m_characters.empty(); }
    bool hasPlayer() const { return m_hasPlayer; }
    /// Once for each member volume that he is in.
    const std::vector<Handle<Character>>& Characters() const { return m_characters; }

private:
    void OnUpdate() override;
    Character* CountedCharacter(Collider& other) const;
    void Leave(Character& character);
    bool IsPlayer(const Character& character) const;

    std::vector<Handle<Character>> m_characters;
    bool m_hasPlayer = false;
};

}  // namespace Quillo
