/*
 * Turns the contacts of several trigger volumes into enter and exit events for the whole. Each
 * GroupTrigger forwards its contacts to the group; the plain group lists occupied volumes, while
 * the character group overrides that and lists characters instead. OnUpdate drops entries whose
 * object is no longer live. The character group updates its list and player flag before it raises
 * an event, as listeners read them back at once.
 */
#include "game/world/buildings/group_triggers.h"

#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_character.h"

namespace Quillo {

void GroupTriggers::OnGroupTriggerEnter(GroupTrigger& volume, Collider& /*other*/)
{
    if (m_groupTriggers.empty())
        onTriggerEnter.Raise();
    if (!Contains(m_groupTriggers, Handle<GroupTrigger>(&volume)))
        m_groupTriggers.push_back(&volume);
}

void GroupTriggers::OnGroupTriggerExit(GroupTrigger& volume, Collider& /*other*/)
{
    if (RemoveFirst(m_groupTriggers, Handle<GroupTrigger>(&volume)) && m_groupTriggers.empty())
        onTriggerExit.Raise();
}

void GroupTriggers::OnUpdate()
{
    // No volume that is gone tells of those who were in it.
    const size_t removed =
        std::erase_if(m_groupTriggers, [](const Handle<GroupTrigger>& volume) { return !volume || !volume->IsLive(); });
    // Without the check of removed, an empty group would raise its exit on every update.
    if (removed && m_groupTriggers.empty())
        onTriggerExit.Raise();
}

void GroupTrigger::OnCreate()
{
    if (!m_groupTriggers)
        m_groupTriggers = GetObject().FindInParents<GroupTriggers>();
}

void GroupTrigger::OnTriggerEnter(Collider& other)
{
    if (m_groupTriggers)
        m_groupTriggers->OnGroupTriggerEnter(*this, other);
}

void GroupTrigger::OnTriggerExit(Collider& other)
{
    if (m_groupTriggers)
        m_groupTriggers->OnGroupTriggerExit(*this, other);
}

Character* CharacterGroupTriggers::CountedCharacter(Collider& other) const
{
    Character* character =
        playerOnly ? other.GetObject().FindInParents<PlayerCharacter>() : other.GetObject().FindInParents<Character>();
    return character && character->openDoorInBuildings ? character : nullptr;
}

bool CharacterGroupTriggers::IsPlayer(const Character& character) const
{
    return playerOnly || dynamic_cast<const PlayerCharacter*>(&character);
}

void CharacterGroupTriggers::OnGroupTriggerEnter(GroupTrigger& /*volume*/, Collider& other)
{
    Character* character = CountedCharacter(other);
    if (!character)
        return;
    // Looked up before the push, which would make it true. Walking from one volume through an
    // overlapping second gives [c], [c, c], [c] and [], with one enter event at the start and one
    // exit at the end.
    const bool wasListed = Contains(m_characters, Handle<Character>(character));
    m_characters.push_back(character);
    if (wasListed)
        return;
    if (IsPlayer(*character))
        m_hasPlayer = true;
    // Raised for each newly arrived character, not just the first, so a listener can refresh its
    // list of who is inside.
    onTriggerEnter.Raise();
}

void CharacterGroupTriggers::OnGroupTriggerExit(GroupTrigger& /*volume*/, Collider& other)
{
    Character* character = CountedCharacter(other);
    // A character already dropped by OnUpdate is not listed, so a late exit contact raises nothing
    // a second time.
    if (!character || !RemoveFirst(m_characters, Handle<Character>(character)))
        return;
    if (!Contains(m_characters, Handle<Character>(character)))
        Leave(*character);
}

void CharacterGroupTriggers::Leave(Character& character)
{
    if (IsPlayer(character))
        m_hasPlayer = false;
    onTriggerExit.Raise();
}

void CharacterGroupTriggers::OnUpdate()
{
    // No volume tells of a character who is destroyed or put away inside: he has left, from all his volumes at once.
    const size_t removed = std::erase_if(
        m_characters, [](const Handle<Character>& character) { return !character || !character->IsLive(); });
    if (!removed)
        return;
    // Comes after the erase, since IsPlayer is given each remaining handle dereferenced.
    m_hasPlayer =
        std::ranges::any_of(m_characters, [this](const Handle<Character>& character) { return IsPlayer(*character); });
    onTriggerExit.Raise();
}

}  // namespace Quillo
