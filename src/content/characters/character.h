#pragma once

#include "game/characters/ai_character_movement.h"
#include "game/characters/character.h"
#include "game/characters/character_constraints.h"
#include "game/world/currency/inventory.h"

/// What makes an object a character. Call these while it is dormant, from a template's recipe:
///
///     Template<WorkerCharacter> worker{"Worker", [skin](Object& root) { AddCharacter<WorkerCharacter>(root, skin); }};
namespace Quillo::Content {

/// Gives a character his collider, his stack, his tools, his sounds and his dust, and links them all. One who finds
/// his own way also gets an agent.
void AddCompanions(Character& character, CharacterMovement& movement, Inventory& inventory);

template <std::derived_from<Character> Kind, class Movement = AICharacterMovement, class Pockets = Inventory>
Kind& AddCharacter(Object& root, Template<CharacterSkin> skin)
{
    auto& character = root.Add<Kind>();
    character.m_defaultSkin = std::move(skin);
    auto& movement = root.Add<Movement>();
    AddCompanions(character, movement, root.Add<Pockets>());
    return character;
}

// These two also serve people who are no Character.

/// All five tools by ToolType, put away. `constraints` gains what pins them to the right hand.
std::vector<Handle<Object>> AddTools(Object& root, std::vector<CharacterConstraint>& constraints);
/// With a source for his sounds, and dust for his steps.
AnimationEventCallback& AddAnimationEvents(Object& root);

}  // namespace Quillo::Content
