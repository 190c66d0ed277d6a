#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Quillo {

class ParticleEmitter;

/// The lowrider's body: a hard knock gives a thud, a puff and a nudge of the phone.
class LowriderCollisions final : public Component, public CollisionListener {
public:
    /// Each bump makes one, which must take itself away when it has played.
    Template<ParticleEmitter> m_collisionPSPrefab;

    static constexpr float kMinSquaredSpeed = 1.5f;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Quillo
