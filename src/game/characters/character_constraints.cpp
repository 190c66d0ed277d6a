/*
 * Pins held objects by making a body part of the skin the source of their parent constraint. Both
 * components run PinTo over their list; one asks its Character for the skin, the other holds it.
 * After a skin change the setup must run again, or the constraints keep the old part as source.
 */
#include "game/characters/character_constraints.h"

#include "engine/animation/constraints.h"
#include "engine/base/log.h"
#include "game/characters/character.h"
#include "game/characters/skins/character_skin.h"

namespace Quillo {

void CharacterConstraint::PinTo(const CharacterSkin* skin) const
{
    Transform* part = skin ? skin->GetTransform(characterBodyPart) : nullptr;
    if (!part)
        return;
    // Checked after the part, so an entry that has neither leaves quietly and the message can name
    // the part.
    if (!parentConstraint) {
        Log::Error("Nothing to pin to {}", part->GetObject().Path());
        return;
    }
    parentConstraint->m_source = part;
    parentConstraint->SetEnabled(true);
}

void CharacterConstraints::SetupConstraints()
{
    if (!m_character) {
        Log::Error("Please set character in character constraints manually.");
        m_character = GetObject().Get<Character>();
    }
    for (const CharacterConstraint& constraint : m_characterConstraintList)
        constraint.PinTo(m_character->characterSkin);
}

void AICharacterConstraints::SetupConstraints()
{
    for (const CharacterConstraint& constraint : m_characterConstraintList)
        constraint.PinTo(m_characterSkin);
}

}  // namespace Quillo
