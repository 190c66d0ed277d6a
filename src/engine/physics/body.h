#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

#include <limits>

namespace Quillo {

class RigidBody;

/// A choice among the world's axes.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr Axes All() { return {true, true, true}; }
};

/// Hands its object to the simulation, with the colliders at and below it as its shape. Setting the object's position
/// or rotation teleports the body. The fields may be changed at any time.
class Body final : public Component, public Mover {
public:
    float m_mass = 1;             ///< Kilograms, above 0.
    float m_drag = 0;             ///< The share of its velocity that it loses per second.
    float m_angularDrag = 0.05f;  ///< The same for its spin.
    /// Radians a second: a spin is held to it.
    float m_maxAngularSpeed = std::numeric_limits<float>::infinity();
    bool m_useGravity = true;
    bool m_isInterpolated = false;  ///< Shown between its last two steps, for a body that a camera follows.
    Axes m_frozenPosition;
    Axes m_frozenRotation;
    Vec3 m_centerOfMassOffset;  ///< From the middle of its colliders, along its own axes.

    /// A kinematic body goes only where its object is put. It has no velocity and ignores forces.
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic);

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);
    Vec3 VelocityAt(Vec3 point) const;
    /// In the world.
    Vec3 CenterOfMass() const;

    /// Pushes for one physics step.
    void AddForce(Vec3 force);
    /// As AddForce(), whatever the mass.
    void AddAcceleration(Vec3 acceleration) { AddForce(acceleration * m_mass); }
    /// Shows in the velocity after the next step.
    void AddImpulse(Vec3 impulse);
    /// Along the body's own axes.
    void AddRelativeImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    /// A twist, in the world's axes, that shows in the spin after the next step.
    void AddTorqueImpulse(Vec3 impulse);

    /// It has come to rest, and costs next to nothing until something disturbs it.
    bool IsSleeping() const { return m_isSleeping; }
    void WakeUp() { m_isSleeping = false; }

private:
    friend class Dynamics;
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    /// Joins or leaves the simulation, whichever is due.
    void Enrol();

    Vec3 m_velocity;
    Vec3 m_angularVelocity;
    Vec3 m_impulse;  ///< Gathered for the next step.
    Vec3 m_angularImpulse;
    Vec3 m_middleOfColliders;
    RigidBody* m_simulated = nullptr;
    bool m_isKinematic = false;
    bool m_isSleeping = false;
};

}  // namespace Quillo
