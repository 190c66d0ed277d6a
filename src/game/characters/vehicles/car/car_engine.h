#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

class Body;
class TrailRenderer;
class Wheel;

/// A car on four sprung wheels: throttle and reverse, steering and a brake become motor and brake torques and
/// steering angles. It keeps the wheel models on their wheels and lays skid trails where the tyres slide.
class CarEngine final : public Component {
public:
    float m_minSpeedTreshold = 0.1f;  ///< Of the squared speed, under which the car counts as standing.
    Vec3 m_centerOfMassOffset{0};     ///< Added to the body's when the car is created.
    Handle<Body> m_rigidbody;
    float m_maxSpeed = 10;          ///< Units a second, from which the motor gives nothing.
    float m_maxMotorForce = 400;    ///< Newton metres at full throttle.
    float m_brakeForce = 800;       ///< Newton metres at full braking.
    float m_maxSteeringAngle = 30;  ///< Degrees at full lock.
    bool m_frontWheelsUseMotor = false;
    bool m_backWheelsUseMotor = true;
    Handle<Wheel> m_flWheelCollider, m_frWheelCollider, m_blWheelCollider, m_brWheelCollider;
    Handle<Transform> m_flWheelTransform, m_frWheelTransform, m_blWheelTransform, m_brWheelTransform;
    Handle<TrailRenderer> m_flWheelTrailRenderer, m_frWheelTrailRenderer, m_blWheelTrailRenderer,
        m_brWheelTrailRenderer;

    /// Forward input from -1 (reverse) to 1, side input from -1 (left) to 1.
    void SetInput(float forward, float side, bool brake);

    float VerticalInput() const { return m_verticalInput; }
    float HorizontalInput() const { return m_horizontalInput; }
    bool IsBrakingManually() const { return m_isBrakingManually; }
    bool IsGoingBackward() const { return m_isGoingBackward; }

private:
    struct Corner {
        Handle<Wheel>& wheel;
        Handle<Transform>& model;
        Handle<TrailRenderer>& trail;
        bool isFront;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void ReadInputs();
    void Drive();
    void Steer();
    void PlaceWheels();
    void LayTrails();
    bool IsDriven(const Corner& corner) const;
    std::array<Corner, 4> Corners();

    float m_speed = 0;  ///< Squared.
    float m_forward = 0;
    float m_backward = 0;
    bool m_isGoingBackward = false;
    bool m_isGoingOppositeDirection = false;
    float m_horizontalInput = 0;
    float m_verticalInput = 0;
    bool m_isBrakingManually = false;
    bool m_isBrakingComputed = false;
    float m_currentBrakeforce = 0;
    float m_steerAngle = 0;
};

}  // namespace Quillo
