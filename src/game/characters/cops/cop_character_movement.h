#pragma once

#include "game/characters/ai_character_movement.h"

namespace Quillo {

/// A cop's legs: patrol speed at first, and his face kept on whomever he holds.
class CopCharacterMovement final : public AICharacterMovement {
public:
    /// Of the way to his captive that he turns at each physics step.
    static constexpr float kFaceTargetShare = 0.3f;

    void SetupAIMovement() override;

protected:
    void OnPhysicsStep() override;
};

}  // namespace Quillo
