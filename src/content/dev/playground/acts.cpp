/*
 * Moves the playground's actors from the engine's callbacks, using handles that the scene builder
 * must fill in first. Two of them work as a pair: a Lobber throws its body, and a Dummy whose
 * trigger it enters goes limp and later stands up. The car steers in the physics step and copies
 * the wheel poses to its models in the frame update.
 */
#include "content/dev/playground/acts.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo::Content::Playground {

void Stroller::OnUpdate()
{
    m_animator->SetFloat("MovementSpeed", Length(m_agent->Velocity()));
    if (Distance(GetTransform().Position(), m_agent->Destination()) < 0.3f) {
        // The share is taken per axis: 0.25 of an area from -5 to 5 gives -2.5. Its y of 0 keeps
        // the goal at the area's lowest height.
        const Vec3 share{Random().Value(), 0, Random().Value()};
        m_agent->SetDestination(m_area.min + m_area.Size() * share);
    }
}

void PressurePad::OnTriggerEnter(Collider&) { onPressed.Raise(); }

void Lobber::OnStart() { StartRoutine(LobCR(GetTransform().Position())); }

Routine Lobber::LobCR(Vec3 home)
{
    constexpr float kFlightTime = 1;
    while (true) {
        co_await Seconds(1);
        const Vec3 aim = m_target + Random().InUnitSphere() * 0.15f;
        const Vec3 way = aim - GetTransform().Position();
        // Solves way = v * t + g * t * t / 2 for v. With gravity -10 and a target 2 higher, the
        // ball leaves at 2 + 5 = 7 upwards and after one second has risen 7 - 5 = 2.
        GetObject().Get<Body>().SetVelocity(way / kFlightTime - Physics::kGravity * kFlightTime / 2.0f);

        co_await Seconds(5);
        GetTransform().SetPosition(home);
        GetObject().Get<Body>().SetVelocity({});
        GetObject().Get<Body>().SetAngularVelocity({});
    }
}

void Dummy::OnTriggerEnter(Collider& other)
{
    // The animator is off while the dummy lies limp, so a second hit cannot start another fall on
    // top of the first.
    if (other.GetObject().Find<Lobber>() && m_animator->IsEnabled())
        StartRoutine(FallCR(Flat(other.GetBody()->Velocity())));
}

Routine Dummy::FallCR(Vec3 blow)
{
    constexpr float kBlowMass = 30;
    // Must come before the impulse, which a kinematic body would ignore.
    SetLimp(true);
    m_hitEffect->Play();
    GetObject().FindDescendant("Spine")->Get<Body>().AddImpulse(blow * kBlowMass);
    co_await Seconds(4);
    SetLimp(false);
}

void Dummy::SetLimp(bool limp)
{
    m_animator->SetEnabled(!limp);
    for (Body* body : m_rig.bodies)
        body->SetKinematic(!limp);
    for (Collider* collider : m_rig.colliders)
        collider->SetEnabled(limp);
}

void CirclingCar::OnPhysicsStep()
{
    constexpr float kSpeed = 3.5f;
    constexpr float kTorque = 250;
    constexpr float kLead = 60;
    constexpr float kFullLock = 45;

    const Transform& car = GetTransform();
    // Aims 60 degrees further round the circle. From (-3, 0) in x and z, with radius 3, the goal
    // is (-1.5, 2.6), a turn of 30 degrees for a car facing +z. A car off the circle is drawn back
    // to it.
    const Vec3 goal = m_center + AngleAxis(kLead, kUp) * Normalized(Flat(car.Position() - m_center)) * m_radius;
    const float turn = SignedAngle(Flat(car.Forward()), Flat(goal - car.Position()), kUp);
    // Full up to a speed of 2.5, then fading to nothing at 3.5.
    const float throttle = Clamp01(kSpeed - Length(GetObject().Get<Body>().Velocity()));
    for (const Corner& corner : m_corners) {
        corner.wheel->SetMotorTorque(throttle * kTorque);
        corner.wheel->SetSteerAngle(corner.steers ? std::clamp(turn, -kFullLock, kFullLock) : 0);
    }
}

void CirclingCar::OnUpdate()
{
    for (const Corner& corner : m_corners) {
        corner.model->SetPosition(corner.wheel->HubPosition());
        corner.model->SetRotation(corner.wheel->HubRotation());
    }
}

void CameraSwitch::OnUpdate()
{
    constexpr double kTurn = 6;
    m_closeUp->SetPriority(std::fmod(Time::Now(), 2 * kTurn) < kTurn ? -1 : 1);
}

}  // namespace Quillo::Content::Playground
