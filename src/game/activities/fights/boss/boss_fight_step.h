#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Quillo {

class PlayerCharacter;
class VirtualCamera;

/// One stage of a city boss's fight, which its BossFightManager runs in turn.
class BossFightStep : public Component {
public:
    Handle<VirtualCamera> m_stepCamera;     ///< Optional.
    bool m_instantCameraTransition = true;  ///< Switches to the step's camera as the step starts.
    Handle<Object> m_bossCharacter;         ///< The boss's model; its first child carries his animator.
    std::string bossPhrase;                 ///< What the boss says while the step runs; empty hides his bubble.

    virtual void StartStep();
    /// Asked every frame while the step runs.
    virtual bool CheckIfStepCompleted() { return false; }
    virtual void EndStep() {}
    virtual void CancelStep();

    bool HasStarted() const { return m_hasStarted; }

protected:
    void OnStart() override;

    void ShowStepCamera() const;
    void ShowBaseCamera() const;

    Handle<VirtualCamera> m_baseCamera;  ///< The game's camera when the step started.
    Handle<PlayerCharacter> m_player;
    bool m_hasStarted = false;
};

}  // namespace Quillo
