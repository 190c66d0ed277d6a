/*
 * Ties a character to its companions and swaps its skin. OnCreate only registers InitCharacter,
 * which sets the back pointers and then loads the default skin. GetAnimator() reads the handle
 * that LoadSkin stores, so it needs a loaded skin.
 */
#include "game/characters/character.h"

#include "engine/animation/animator.h"
#include "game/characters/character_animation.h"
#include "game/characters/character_constraints.h"
#include "game/characters/character_movement.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/animation_event_callback.h"
#include "game/world/currency/stack_manager.h"

namespace Quillo {

void Character::OnCreate() { GameDatas::WhenInitialized({this, &Character::InitCharacter}); }

Animator& Character::GetAnimator() const { return *m_characterAnimation->animator; }

void Character::InitCharacter()
{
    // The flag is set before the work starts, so IsInitialized() is already true while the first
    // skin loads.
    if (std::exchange(m_isInitialized, true))
        return;
    m_characterAnimation->character = this;
    m_stackManager->character = this;
    m_characterMovement->character = this;
    LoadDefaultSkin();
}

void Character::LoadSkin(const Template<CharacterSkin>& skin)
{
    if (characterSkin) {
        characterSkin->GetObject().SetActive(false);
        characterSkin->GetObject().Destroy();
    }
    characterSkin = skin.Instantiate(&GetTransform());
    characterSkin->character = this;
    m_characterConstraints->SetupConstraints();
    // Both companions hold their own handle, which would otherwise still point to the old skin's
    // animator.
    m_characterAnimation->animator = characterSkin->animator;
    m_animationEventCallback->animator = characterSkin->animator;
}

}  // namespace Quillo
