/*
 * Holds what the game asks of a body until the physics step: velocities are set directly, while
 * impulses add up. Enrol() puts the body into the simulation or takes it out, whenever it is
 * enabled or its kinematic state changes.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation/collider_set.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {

void Body::SetKinematic(bool kinematic)
{
    if (kinematic == m_isKinematic)
        return;
    m_isKinematic = kinematic;
    // Impulses gathered before the switch must not show up after it.
    m_velocity = m_angularVelocity = m_impulse = m_angularImpulse = {};
    Enrol();
}

void Body::SetVelocity(Vec3 velocity)
{
    // Setting the same velocity again lets a sleeping body sleep.
    if (m_isKinematic || velocity == m_velocity)
        return;
    m_velocity = velocity;
    WakeUp();
}

void Body::SetAngularVelocity(Vec3 velocity)
{
    if (m_isKinematic || velocity == m_angularVelocity)
        return;
    m_angularVelocity = velocity;
    WakeUp();
}

// With a spin of (0, 2, 0), a point 1 along x from the centre moves by an extra (0, 0, -2).
Vec3 Body::VelocityAt(Vec3 point) const { return m_velocity + Cross(m_angularVelocity, point - CenterOfMass()); }

Vec3 Body::CenterOfMass() const
{
    return GetTransform().Position() + GetTransform().DirectionToWorld(m_middleOfColliders + m_centerOfMassOffset);
}

void Body::AddForce(Vec3 force) { AddImpulse(force * Time::FixedStep()); }

void Body::AddImpulse(Vec3 impulse)
{
    if (m_isKinematic || impulse == Vec3())
        return;
    m_impulse += impulse;
    WakeUp();
}

void Body::AddRelativeImpulse(Vec3 impulse) { AddImpulse(GetTransform().DirectionToWorld(impulse)); }

void Body::AddImpulseAt(Vec3 impulse, Vec3 point)
{
    AddImpulse(impulse);
    // AddImpulse() turns a kinematic body away only for itself, so the twist needs its own test.
    if (!m_isKinematic)
        m_angularImpulse += Cross(point - CenterOfMass(), impulse);
}

void Body::AddTorqueImpulse(Vec3 impulse)
{
    if (m_isKinematic)
        return;
    m_angularImpulse += impulse;
    WakeUp();
}

void Body::OnEnable()
{
    // Colliders enabled earlier chose their body without this one.
    for (Collider* collider : GetObject().FindAllInChildren<Collider>())
        GetSystem<PhysicsWorld>().Colliders().Reattach(*collider);
    Enrol();
}

void Body::OnDisable() { GetSystem<PhysicsWorld>().GetDynamics().Remove(*this); }

void Body::Enrol()
{
    WakeUp();
    Dynamics& dynamics = GetSystem<PhysicsWorld>().GetDynamics();
    // Remove() is also reached for bodies that were never added, such as one that starts out
    // kinematic.
    if (IsLive() && !m_isKinematic)
        dynamics.Add(*this);
    else
        dynamics.Remove(*this);
}

}  // namespace Quillo
