#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace Quillo {

class PlayerCharacter;

/// Tells when the player comes into the trigger collider on its object, and when he leaves. It puts that object on
/// the layer "PlayerTrigger".
class PlayerTrigger : public Component, public TriggerListener {
public:
    Event<> onTriggerEnter;  ///< For each of his colliders.
    Event<> onTriggerExit;   ///< While he still counts as inside.

    /// Null while he is not inside.
    PlayerCharacter* GetPlayerCharacter() const { return m_activeCharacter; }
    bool IsTriggered() const { return GetPlayerCharacter() != nullptr; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;

private:
    Handle<PlayerCharacter> m_activeCharacter;
};

}  // namespace Quillo
