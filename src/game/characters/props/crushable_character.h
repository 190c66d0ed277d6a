#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Quillo {

class Animator;
class Body;
class ParticleEmitter;
class Ragdoll;

/// A bystander whom a vehicle can run over: he flies off as a ragdoll, may drop some cash, and sinks away.
class CrushableCharacter final : public Component, public TriggerListener {
public:
    struct ClothSelector {
        std::string clothName;
        std::vector<Handle<Object>> clothes;
        bool optional = false;  ///< He may wear none of them.
    };

    Handle<Animator> m_animator;
    Handle<Ragdoll> m_ragdoll;
    Handle<Collider> m_characterCollider;
    Handle<Body> m_rigidbody;
    Handle<ParticleEmitter> m_particleOnHit;  ///< Optional.
    bool m_giveMoneyOnHit = false;
    uint64_t m_moneyAmount = 100;
    std::vector<ClothSelector> m_selectors;

    bool hasBeenCrushed = false;

    void Crush();
    /// Only once he lies loose.
    void AddForceOnRagdoll(Vec3 direction);
    void PlayParticleAtPos(Vec3 position);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void PayTo(const Transform& vehicle);
    Routine DisappearCR();
};

}  // namespace Quillo
