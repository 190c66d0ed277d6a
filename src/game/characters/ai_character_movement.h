#pragma once

#include "game/characters/character_movement.h"

namespace Quillo {

class NavAgent;

/// The movement of a character who finds his own way.
class AICharacterMovement : public CharacterMovement {
public:
    float m_smoothSpeed = 0.125f;  ///< Above 0. The agent's acceleration is one over this.
    Handle<NavAgent> m_navMeshAgent;
    float m_stopDistance = 0.1f;  ///< Units.

    virtual void SetupAIMovement();

protected:
    void OnStart() override;
};

}  // namespace Quillo
