/*
 * Drives the physics through the frame's phases. The simulation phase syncs the colliders, steps
 * the bodies and updates the triggers, and leaves reports that the contacts phase delivers,
 * triggers before impacts. Two other phases move interpolated bodies to their real poses and to
 * poses between steps. Reports name colliders by id and are looked up just before delivery,
 * because a listener may have ended one of them.
 */
#include "engine/physics/simulation/physics_world.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

/// One side of a contact. A listener may end the proxy, but the components last until the end of the frame.
struct Party {
    explicit Party(const ColliderProxy& proxy) : collider(*proxy.collider), body(proxy.body) {}

    template <class Listener, class Message>
    void Tell(const Message& message) const
    {
        const auto tellIfListening = [&](Component& component) {
            // Checked anew for each component, since a listener told earlier may have ended this
            // one.
            if (auto* listener = component.IsLive() ? dynamic_cast<Listener*>(&component) : nullptr)
                Guarded([&] { message(*listener); });
        };
        collider.GetObject().ForEach<Component>(tellIfListening);
        // When the body sits on the collider's own object, its listeners have already been told.
        if (body && &body->GetObject() != &collider.GetObject())
            body->GetObject().ForEach<Component>(tellIfListening);
    }

    Collider& collider;
    Body* body;
};

/// Nothing once either collider has stopped being live, be it through an earlier contact of this step.
std::optional<std::pair<Party, Party>> FindParties(const ColliderSet& colliders, ColliderId first, ColliderId second)
{
    const ColliderProxy* a = colliders.Find(first);
    const ColliderProxy* b = colliders.Find(second);
    return a && b ? std::optional(std::pair(Party(*a), Party(*b))) : std::nullopt;
}

}  // namespace

void PhysicsWorld::Run(Phase phase)
{
    if (phase == Phase::Input) {
        m_dynamics.Interpolate(1);
    } else if (phase == Phase::Simulation) {
        Simulate();
    } else if (phase == Phase::Contacts) {
        for (const TriggerReport& report : m_triggers.Reports())
            Deliver(report);
        for (const Impact& impact : m_impacts)
            Deliver(impact);
    } else if (phase == Phase::Navigation) {
        m_dynamics.Interpolate(Time::StepFraction());
    }
}

void PhysicsWorld::Simulate()
{
    m_colliders.SyncAll();
    m_impacts = m_dynamics.Step(Time::FixedStep());
    // Must follow the step and precede the triggers, which are to see the colliders where the step
    // has left them.
    m_colliders.SyncTravel();
    m_triggers.Update(m_colliders);
}

void PhysicsWorld::Deliver(const TriggerReport& report) const
{
    constexpr std::array kMethods{&TriggerListener::OnTriggerExit, &TriggerListener::OnTriggerStay,
                                  &TriggerListener::OnTriggerEnter};
    const auto parties = FindParties(m_colliders, report.first, report.second);
    if (!parties)
        return;
    const auto& [first, second] = *parties;
    // The kind is the index, so the array must keep the order of its values: 0 is exit, 1 stay and
    // 2 enter.
    const auto method = kMethods[size_t(report.kind)];
    first.Tell<TriggerListener>([&](TriggerListener& listener) { (listener.*method)(second.collider); });
    second.Tell<TriggerListener>([&](TriggerListener& listener) { (listener.*method)(first.collider); });
}

void PhysicsWorld::Deliver(const Impact& impact) const
{
    const auto parties = FindParties(m_colliders, impact.first, impact.second);
    if (!parties)
        return;
    const auto& [first, second] = *parties;
    // Each side gets a normal that points to itself and the other's velocity relative to its own.
    // If a ball falling at 5 comes first, it sees the floor's normal (0, 1, 0) and velocity (0, 5,
    // 0); the floor gets both negated.
    const Collision ofFirst{second.collider, impact.point, impact.normal, impact.relativeVelocity};
    const Collision ofSecond{first.collider, impact.point, -impact.normal, -impact.relativeVelocity};
    first.Tell<CollisionListener>([&](CollisionListener& listener) { listener.OnCollisionEnter(ofFirst); });
    second.Tell<CollisionListener>([&](CollisionListener& listener) { listener.OnCollisionEnter(ofSecond); });
}

}  // namespace Quillo
