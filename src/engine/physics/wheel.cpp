/*
 * Simulates a sprung wheel with one ray per physics step. OnPhysicsStep() casts down from the
 * object and sets the hub's drop, which Support() and Grip() both rely on. Support() pushes the
 * body up, and the load it returns limits the tyre's force in Grip(). OnLateUpdate() puts the
 * model where the hub is.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

/// The share of a slide that a tyre cancels in a step. All of it would set the four wheels fighting.
constexpr float kTyreStiffness = 0.5f;
/// Below this speed, in units per second, a slide is too slow to be a skid.
constexpr float kCrawl = 2;

}  // namespace

Vec3 Wheel::HubPosition() const { return GetTransform().Position() - GetTransform().Up() * m_drop; }

Quat Wheel::HubRotation() const { return SteeredRotation() * AngleAxis(m_rollAngle, kRight); }

Quat Wheel::SteeredRotation() const { return GetTransform().Rotation() * AngleAxis(m_steerAngle, kUp); }

void Wheel::OnPhysicsStep()
{
    Body* body = GetObject().FindInParents<Body>();
    const Ray down{GetTransform().Position(), -GetTransform().Up()};
    const std::optional<RayHit> ground =
        Physics::Raycast(down, m_suspensionDistance + m_radius, {.layers = m_groundLayers, .except = body});

    m_isGrounded = ground.has_value();
    // With a radius of 0.4 and a suspension of 0.3, ground at 0.6 gives a drop of 0.2. Ground
    // nearer than the radius makes the drop negative, and the spring pushes harder still.
    m_drop = ground ? ground->distance - m_radius : m_suspensionDistance;
    m_sidewaysSlip = 0;
    if (ground && body)
        Grip(*body, *ground, Support(*body, *ground));
    // Off the ground m_rollSpeed keeps its last value, so the wheel goes on turning.
    m_rollAngle = Repeat(m_rollAngle + m_rollSpeed * Time::FixedStep(), 360);
}

void Wheel::OnLateUpdate()
{
    if (!m_model)
        return;
    m_model->SetPosition(HubPosition());
    m_model->SetRotation(HubRotation());
}

/// Pushes the body up, and returns the force.
float Wheel::Support(Body& body, const RayHit& ground) const
{
    const float rising = Dot(body.VelocityAt(ground.point), ground.normal);
    const float acceleration = (m_suspensionDistance - m_drop) * m_springRate - rising * m_damping;
    // The spring pushes but never pulls: when the body rises fast enough for damping to outweigh
    // the spring, the load is 0 and the tyre has no grip either.
    const float load = std::max(acceleration, 0.0f) * body.m_mass * m_massShare;
    body.AddImpulseAt(ground.normal * load * Time::FixedStep(), HubPosition());
    return load;
}

void Wheel::Grip(Body& body, const RayHit& ground, float load)
{
    const Vec3 ahead = Normalized(Cross(SteeredRotation() * kRight, ground.normal));
    const Vec3 right = Cross(ground.normal, ahead);
    const Vec3 velocity = body.VelocityAt(HubPosition());
    const float rolling = Dot(velocity, ahead);
    const float sliding = Dot(velocity, right);

    const float forcePerSpeed = body.m_mass * m_massShare * kTyreStiffness / Time::FixedStep();
    const float maxBraking = std::abs(m_brakeTorque) / m_radius;
    // The brake is capped by the force that takes off the tyre's share of the rolling speed in one
    // step, so it fades out near standstill instead of driving the body backwards.
    const float drive = m_motorTorque / m_radius - std::clamp(rolling * forcePerSpeed, -maxBraking, maxBraking);
    // Drive and sideways force share one limit, so hard braking leaves less to hold a slide.
    const Vec3 force = ClampLength(ahead * drive - right * sliding * forcePerSpeed, load * m_grip);
    body.AddImpulseAt(force * Time::FixedStep(), HubPosition());

    m_rollSpeed = Degrees(rolling / m_radius);
    // Rolling at 3 and sliding at 4 gives 0.8. Sliding at 1 without rolling gives 0.5, as the
    // divisor is at least kCrawl.
    m_sidewaysSlip = sliding / std::max(std::hypot(rolling, sliding), kCrawl);
}

}  // namespace Quillo
