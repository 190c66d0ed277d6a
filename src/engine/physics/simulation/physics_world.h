#pragma once

#include "engine/physics/simulation/collider_set.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/trigger_watch.h"
#include "engine/scene/runtime.h"

namespace Quillo {

/// Runs the physics step, and afterwards tells the listeners what met what. No game code runs in between.
class PhysicsWorld final : public System {
public:
    ColliderSet& Colliders() { return m_colliders; }
    Dynamics& GetDynamics() { return m_dynamics; }

    void Run(Phase phase) override;

private:
    void Simulate();
    void Deliver(const TriggerReport& report) const;
    void Deliver(const Impact& impact) const;

    ColliderSet m_colliders;
    Dynamics m_dynamics{m_colliders};
    TriggerWatch m_triggers;
    std::vector<Impact> m_impacts;
};

}  // namespace Quillo
