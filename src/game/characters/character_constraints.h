#pragma once

#include "engine/scene/component.h"
#include "game/characters/skins/character_body_part.h"

namespace Quillo {

class Character;
class CharacterSkin;
class ParentConstraint;

/// Something held that outlasts a change of skin.
struct CharacterConstraint {
    Handle<ParentConstraint> parentConstraint;
    CharacterBodyPart characterBodyPart = CharacterBodyPart::RightHand;

    /// Does nothing without a skin, or with one that lacks the part.
    void PinTo(const CharacterSkin* skin) const;
};

/// Pins what a character holds to the skin he wears now.
class CharacterConstraints final : public Component {
public:
    Handle<Character> m_character;
    std::vector<CharacterConstraint> m_characterConstraintList;

    void SetupConstraints();
};

/// The same for a person who is no Character and keeps one skin.
class AICharacterConstraints final : public Component {
public:
    Handle<CharacterSkin> m_characterSkin;
    std::vector<CharacterConstraint> m_characterConstraintList;

    void SetupConstraints();

private:
    void OnStart() override { SetupConstraints(); }
};

}  // namespace Quillo
