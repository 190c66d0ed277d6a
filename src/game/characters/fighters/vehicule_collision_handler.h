#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace Quillo {

class CharacterHealth;

/// Lets a ridden vehicle run the character over.
class VehiculeCollisionHandler final : public Component, public TriggerListener {
public:
    Handle<CharacterHealth> m_health;
    int m_damages = 100;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quillo
