#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

class AudioSource;
class Character;
class Collider;
class ParticleEmitter;
class TrailRenderer;

/// What the player rides. It stays under him, scaled to nothing while he walks, and only puts on a show: it leans,
/// steers, spins its wheels and revs as he moves. Angles are Euler degrees.
class Vehicle final : public Component {
public:
    int vehicleAnimationIndex = 0;  ///< The rider's pose.
    bool allowStacking = true;      ///< What he carries stays in sight.
    Handle<Transform> m_vehicleTransform;
    std::vector<Handle<Collider>> m_colliderArray;  ///< What runs things over.
    Handle<Collider> m_collider;                    ///< Optional: that of a parked one. Switched off at once.

    std::vector<Handle<Transform>> m_frontRotationTransforms;  ///< The parts that steer.
    Vec3 m_leftRotation;
    Vec3 m_rightRotation;
    Handle<Transform> m_steeringWheelTransform;  ///< Optional.
    Vec3 m_steeringWheelLeftRotation;
    Vec3 m_steeringWheelRightRotation;
    std::vector<Handle<Transform>> m_modelRotationTransforms;  ///< The parts that lean.
    Vec3 m_modelRightRotationAngle;  ///< The lean to the left, about one axis; negated for the right.
    float m_lerpSpeed = 0.125f;      ///< 0..1 of the way to a pose, each frame.
    Handle<Transform> m_rightHandIK;
    Handle<Transform> m_leftHandIK;

    Handle<Transform> m_frontWheelTfm;  ///< Where the wheel meets the ground.
    Handle<Transform> m_backWheelTfm;
    float m_groundCheckDst = 0.1f;     ///< Units. A wheel nearer than this is on the ground.
    float m_groundCheckMargin = 0.2f;  ///< Units above the wheel from which the ground is sought.
    float m_rotMargin = 0.02f;         ///< Units of difference between the wheels that tilt it.
    std::vector<Handle<Transform>> m_wheelsTfms;
    float m_wheelRotationSpeed = 50;  ///< Degrees for each unit travelled.
    Vec3 m_wheelRotationAxis = kForward;

    std::vector<Handle<ParticleEmitter>> m_staticParticles;  ///< Play while it is slow.
    std::vector<Handle<TrailRenderer>> m_wheelTrail;
    Handle<AudioSource> m_motorAudioSource;
    Vec2 m_minMaxMotorPitch{1, 1};  ///< At rest, and at top speed.

    Handle<Character> character;  ///< The rider.

    void Display();
    void Hide();
    bool IsDisplayed() const { return m_displayed; }

    /// Steers to the side of that many degrees, right when positive; under 2 it goes straight.
    void SetRotation(float angle);
    void SetVehicleCollidersEnabled(bool enabled);
    void ManageMotorSound(float speed);

    bool CanEmitTrail() const;
    void EmitTrail(bool emit);

    bool FrontWheelGrounded() const;
    /// With the margin; infinite over nothing.
    float FrontWheelDstFromGround() const { return DstFromGround(*m_frontWheelTfm); }
    float BackWheelDstFromGround() const { return DstFromGround(*m_backWheelTfm); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    float DstFromGround(const Transform& wheel) const;
    void SpinWheels(float distance);
    void ShowSpeed(float speed);
    void Tilt();
    void Steer();
    void LeanRider();
    void EaseTowards(Transform& part, Quat rotation) const;

    bool m_displayed = false;
    bool m_trailEmitting = false;
    float m_targetWheelDir = 0;  ///< -1 left, 0 straight, 1 right.
    Vec3 m_lastPos;
    Quat m_steeringWheelDefaultRotation = kNoRotation;
    std::vector<Quat> m_neutralRotations;
};

}  // namespace Quillo
