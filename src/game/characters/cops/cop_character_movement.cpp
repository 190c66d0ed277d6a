/*
 * Sets a cop's patrol speed and, at each physics step after the base movement, turns him towards
 * the character that CopCharacter says he holds.
 */
#include "game/characters/cops/cop_character_movement.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/cops/cop_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {

void CopCharacterMovement::SetupAIMovement()
{
    m_navMeshAgent->m_speed = ApplicationManager::Config().idleArcade.maxCopPatrolSpeed;
    // A time turned into a rate: 0.125 gives 8.
    m_navMeshAgent->m_acceleration = 1 / m_smoothSpeed;
}

void CopCharacterMovement::OnPhysicsStep()
{
    AICharacterMovement::OnPhysicsStep();
    const auto* cop = dynamic_cast<const CopCharacter*>(character.Get());
    const Character* captive = cop && cop->IsInitialized() ? cop->catchingTarget() : nullptr;
    if (!captive)
        return;
    Transform& self = GetTransform();
    const Vec3 toCaptive = Normalized(Flat(captive->GetTransform().Position() - self.Position()));
    // The share is of what remains, so he turns fast at first and then ever more gently.
    self.SetForward(Lerp(self.Forward(), toCaptive, kFaceTargetShare));
}

}  // namespace Quillo
