/*
 * Turns the stored inputs into wheel torques and angles on each physics step, and matches wheel
 * models and skid trails to the wheels late in the frame. ReadInputs has to run before Drive,
 * which uses the travel direction and the forward and backward shares that it works out. The same
 * input can therefore drive or brake, depending on which way the car is rolling. SetInput just
 * stores values, and they stay in force until it is called again.
 */
#include "game/characters/vehicles/car/car_engine.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/effects/ribbon.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

constexpr float kSkidSlip = 0.4f;  ///< Sideways slip beyond which a tyre leaves a trail.

}  // namespace

void CarEngine::SetInput(float forward, float side, bool brake)
{
    m_verticalInput = forward;
    m_horizontalInput = side;
    m_isBrakingManually = brake;
}

// The corners refer to this car's own handles, so they must not outlive it.
std::array<CarEngine::Corner, 4> CarEngine::Corners()
{
    return {{
        {m_frWheelCollider, m_frWheelTransform, m_frWheelTrailRenderer, true},
        {m_flWheelCollider, m_flWheelTransform, m_flWheelTrailRenderer, true},
        {m_blWheelCollider, m_blWheelTransform, m_blWheelTrailRenderer, false},
        {m_brWheelCollider, m_brWheelTransform, m_brWheelTrailRenderer, false},
    }};
}

bool CarEngine::IsDriven(const Corner& corner) const
{
    return corner.isFront ? m_frontWheelsUseMotor : m_backWheelsUseMotor;
}

void CarEngine::OnCreate() { m_rigidbody->m_centerOfMassOffset += m_centerOfMassOffset; }

void CarEngine::OnPhysicsStep()
{
    ReadInputs();
    Drive();
    Steer();
}

void CarEngine::OnLateUpdate()
{
    // Late in the frame, an interpolated body stands where it is drawn, and its tyres must be drawn on it.
    PlaceWheels();
    LayTrails();
}

void CarEngine::ReadInputs()
{
    const Vec3 velocity = m_rigidbody->Velocity();
    m_speed = Dot(velocity, velocity);
    m_forward = std::clamp(m_verticalInput, 0.0f, 1.0f);
    m_backward = -std::clamp(m_verticalInput, -1.0f, 0.0f);
    // The threshold is compared with the squared speed, so 0.1 means about 0.32 units a second. Up
    // to there the input picks the direction, and without input the last one stays; beyond it the
    // velocity decides.
    if (m_speed <= m_minSpeedTreshold) {
        if (m_backward > 0)
            m_isGoingBackward = true;
        else if (m_forward > 0)
            m_isGoingBackward = false;
        m_isGoingOppositeDirection = false;
    } else {
        m_isGoingBackward = Dot(GetTransform().Forward(), Normalized(velocity)) <= 0;
        m_isGoingOppositeDirection = m_isGoingBackward ? m_forward > 0 : m_backward > 0;
    }
    // Letting go of the throttle counts as braking, at full force in Drive.
    m_isBrakingComputed = m_verticalInput == 0;
}

void CarEngine::Drive()
{
    // Rolling backward, an input of 1 gives no motor torque and the full brake; an input of -1
    // gives -m_maxMotorForce below top speed and no brake.
    const float torqueInput = m_isGoingBackward ? -m_backward : m_forward;
    const float brakeInput = m_isGoingBackward ? m_forward : m_backward;
    const float torque = std::sqrt(m_speed) >= m_maxSpeed ? 0 : torqueInput * m_maxMotorForce;
    m_currentBrakeforce = m_isBrakingManually || m_isBrakingComputed ? m_brakeForce : brakeInput * m_brakeForce;
    for (const Corner& corner : Corners()) {
        const bool isDriven = IsDriven(corner);
        if (isDriven)
            corner.wheel->SetMotorTorque(torque);
        // Only the driven wheels brake.
        corner.wheel->SetBrakeTorque(isDriven ? m_currentBrakeforce : 0);
    }
}

void CarEngine::Steer()
{
    m_steerAngle = m_maxSteeringAngle * m_horizontalInput;
    m_flWheelCollider->SetSteerAngle(m_steerAngle);
    m_frWheelCollider->SetSteerAngle(m_steerAngle);
}

void CarEngine::PlaceWheels()
{
    for (const Corner& corner : Corners()) {
        corner.model->SetPosition(corner.wheel->HubPosition());
        corner.model->SetRotation(corner.wheel->HubRotation());
    }
}

void CarEngine::LayTrails()
{
    for (const Corner& corner : Corners()) {
        const Wheel& wheel = *corner.wheel;
        // The automatic braking of a released throttle lays no trail by itself, unlike the manual
        // brake.
        corner.trail->m_isEmitting = wheel.IsGrounded() && (m_isBrakingManually || m_isGoingOppositeDirection ||
                                                            std::abs(wheel.SidewaysSlip()) > kSkidSlip);
    }
}

}  // namespace Quillo
