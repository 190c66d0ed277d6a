/*
 * Answers each enter event of the player trigger with a floating number that has the lock text as
 * its prefix, and dims the world text while the component is enabled.
 */
#include "game/world/buildings/hq_behaviour.h"

#include "engine/canvas/floating_number.h"
#include "engine/canvas/world_text.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"

namespace Quillo {

void HQBehaviour::OnCreate() { m_playerTrigger->onTriggerEnter.Add(this, &HQBehaviour::ShowLock); }

void HQBehaviour::SetTextOpacity(float opacity)
{
    // The text is optional, and only its alpha changes, so its colour is kept.
    if (m_worldText)
        m_worldText->SetColor(m_worldText->GetColor().WithAlpha(opacity));
}

void HQBehaviour::ShowLock()
{
    FloatingNumber::Spawn(ApplicationManager::Assets().feedbackLock, GetTransform().Position(), 0)
        .SetPrefix(m_lockText);
}

}  // namespace Quillo
