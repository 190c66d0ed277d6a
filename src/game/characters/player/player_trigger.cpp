/*
 * Remembers the first player whose collider enters and forgets him when one of his colliders
 * leaves, so further exits raise nothing until he enters again.
 */
#include "game/characters/player/player_trigger.h"

#include "engine/physics/collider.h"
#include "game/characters/player/player_character.h"
#include "game/core/layers.h"

namespace Quillo {

void PlayerTrigger::OnCreate() { GetObject().SetLayer(Layers::kPlayerTrigger); }

void PlayerTrigger::OnTriggerEnter(Collider& other)
{
    auto* player = other.GetObject().Find<PlayerCharacter>();
    if (!player)
        return;
    if (!m_activeCharacter)
        m_activeCharacter = player;
    onTriggerEnter.Raise();
}

void PlayerTrigger::OnTriggerExit(Collider& other)
{
    if (!m_activeCharacter || other.GetObject().Find<PlayerCharacter>() != m_activeCharacter)
        return;
    // Raised before he is forgotten, so that listeners can still ask GetPlayerCharacter who is
    // leaving.
    onTriggerExit.Raise();
    m_activeCharacter = nullptr;
}

}  // namespace Quillo
