/*
 * Configures the nav agent from this component's fields and the game config, once the base
 * movement has started.
 */
#include "game/characters/ai_character_movement.h"

#include "engine/navigation/nav_agent.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {

void AICharacterMovement::OnStart()
{
    CharacterMovement::OnStart();
    m_navMeshAgent->m_stoppingDistance = m_stopDistance;
    SetupAIMovement();
}

void AICharacterMovement::SetupAIMovement()
{
    m_navMeshAgent->m_speed = ApplicationManager::Config().idleArcade.maxAiSpeed;
    // The default of 0.125 gives an acceleration of 8.
    m_navMeshAgent->m_acceleration = 1 / m_smoothSpeed;
}

}  // namespace Quillo
