#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Quillo {

class Body;
struct RayHit;

/// A sprung wheel that carries the Body above it. It hangs down from its object, which stays where it is, and rolls
/// along that object's z axis. The fields may be changed at any time.
class Wheel final : public Component {
public:
    float m_radius = 0.4f;
    float m_suspensionDistance = 0.3f;  ///< How far the hub can drop below its object.
    float m_springRate = 70;            ///< Acceleration per unit of compression; it sags by gravity over this.
    float m_damping = 7;                ///< Acceleration per unit of the spring's speed.
    float m_massShare = 0.25f;          ///< The part of the body that it carries.
    float m_grip = 1.2f;                ///< The most force along the ground, as a multiple of the load.
    LayerMask m_groundLayers = LayerMask::All();
    Handle<Transform> m_model;  ///< Optional: a tyre kept on the hub, with the steering and the roll.

    void SetMotorTorque(float newtonMetres) { m_motorTorque = newtonMetres; }
    void SetBrakeTorque(float newtonMetres) { m_brakeTorque = newtonMetres; }
    void SetSteerAngle(float degrees) { m_steerAngle = degrees; }
    float MotorTorque() const { return m_motorTorque; }
    float BrakeTorque() const { return m_brakeTorque; }
    float SteerAngle() const { return m_steerAngle; }

    bool IsGrounded() const { return m_isGrounded; }
    /// How it slides to its right: near 0 while it rolls true, towards 1 or -1 in a broadside skid.
    float SidewaysSlip() const { return m_sidewaysSlip; }

    /// Where its model belongs in the world, with the spring, the steering and the roll.
    Vec3 HubPosition() const;
    Quat HubRotation() const;

private:
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    Quat SteeredRotation() const;
    float Support(Body& body, const RayHit& ground) const;
    void Grip(Body& body, const RayHit& ground, float load);

    float m_motorTorque = 0;
    float m_brakeTorque = 0;
    float m_steerAngle = 0;
    float m_drop = 0;
    float m_rollAngle = 0;
    float m_rollSpeed = 0;  ///< Degrees per second.
    float m_sidewaysSlip = 0;
    bool m_isGrounded = false;
};

}  // namespace Quillo
