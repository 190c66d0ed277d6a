/*
 * Animates a ridden vehicle from the distance it has covered since the last frame, without
 * changing its position. Display puts the rider's hands on the grips and starts the show. From
 * then on OnUpdate turns the distance into motor pitch, camera view, particles and wheel spin, and
 * eases the tilt, steering and lean towards their poses. SetRotation supplies the side that those
 * poses and the skid trails depend on. Display and Hide both need character and its characterSkin
 * to be set.
 */
#include "game/characters/vehicles/vehicle.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/ribbon.h"
#include "engine/scene/time.h"
#include "game/characters/player/player_character.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/presentation/camera/camera_manager.h"

namespace Quillo {
namespace {

constexpr float kScaleTime = 0.25f;
constexpr float kLeastSteeringAngle = 2;
constexpr float kTiltAngle = 30;
constexpr float kGroundSearchDepth = 100;

const GameConfig::GameSettings& Settings() { return ApplicationManager::Config().game; }

void SetRoll(Transform& transform, float degrees)
{
    const Vec3 angles = transform.LocalEuler();
    transform.SetLocalEuler({angles.x, angles.y, degrees});
}

}  // namespace

void Vehicle::OnCreate()
{
    if (m_collider)
        m_collider->SetEnabled(false);
    if (m_steeringWheelTransform)
        m_steeringWheelDefaultRotation = m_steeringWheelTransform->LocalRotation();
    // Steer pairs these with m_frontRotationTransforms by index, so the two lists must keep the
    // same order and length.
    for (const Handle<Transform>& part : m_frontRotationTransforms)
        m_neutralRotations.push_back(part->LocalRotation());
}

void Vehicle::Display()
{
    m_motorAudioSource->Play();
    ManageMotorSound(0);
    for (const Handle<TrailRenderer>& trail : m_wheelTrail)
        trail->Clear();

    if (const auto* player = dynamic_cast<const PlayerCharacter*>(character.Get()); !player || !player->inShopPreview) {
        SetVehicleCollidersEnabled(true);
        Log::Info("COLLIDER ON");
    }
    // A shrink that Hide started may still be running and would work against the growth.
    Tweens::Kill(m_vehicleTransform);
    Tweens::Scale(m_vehicleTransform, 1, kScaleTime);
    m_displayed = true;
    // Without this, the first update would take the whole way covered while hidden for one frame's
    // travel.
    m_lastPos = GetTransform().Position();

    CharacterSkin& rider = *character->characterSkin;
    rider.leftHandtarget = m_leftHandIK;
    rider.rightHandTarget = m_rightHandIK;
    rider.hasIK = true;
    EmitTrail(CanEmitTrail());
}

void Vehicle::Hide()
{
    CameraManager::SetFOV(FOVType::Default);
    m_motorAudioSource->Stop();
    for (const Handle<ParticleEmitter>& effect : m_staticParticles)
        effect->Stop();

    CharacterSkin& rider = *character->characterSkin;
    // Only the grips are let go of: a task that has just put him off may already hold his hands.
    if (rider.leftHandtarget == m_leftHandIK)
        rider.leftHandtarget = nullptr;
    if (rider.rightHandTarget == m_rightHandIK)
        rider.rightHandTarget = nullptr;
    // IK stays on as long as either hand still has a target from elsewhere.
    if (!rider.leftHandtarget && !rider.rightHandTarget)
        rider.hasIK = false;
    // Undoes the roll that LeanRider gave him.
    SetRoll(rider.GetTransform(), 0);

    SetVehicleCollidersEnabled(false);
    Log::Info("COLLIDER OFF");
    Tweens::Kill(m_vehicleTransform);
    if (GetObject().IsActive())
        Tweens::Scale(m_vehicleTransform, 0, kScaleTime);
    else
        m_vehicleTransform->SetLocalScale(0);
    m_displayed = false;
    EmitTrail(false);
}

void Vehicle::SetRotation(float angle)
{
    // Only the side is kept: -30 gives -1, 1.5 gives 0 and 2 gives 1.
    m_targetWheelDir = std::abs(angle) < kLeastSteeringAngle ? 0 : glm::sign(angle);
}

void Vehicle::SetVehicleCollidersEnabled(bool enabled)
{
    for (const Handle<Collider>& collider : m_colliderArray)
        collider->SetEnabled(enabled);
}

void Vehicle::ManageMotorSound(float speed)
{
    // With pitches of 1 and 2, half the top speed gives 1.5.
    m_motorAudioSource->SetPitch(Lerp(m_minMaxMotorPitch.x, m_minMaxMotorPitch.y, speed / Settings().maxVehicleSpeed));
}

bool Vehicle::CanEmitTrail() const { return m_displayed && m_targetWheelDir != 0 && FrontWheelGrounded(); }

void Vehicle::EmitTrail(bool emit)
{
    // The renderers are touched only when the state changes, so OnUpdate can call this every
    // frame.
    if (std::exchange(m_trailEmitting, emit) == emit)
        return;
    for (const Handle<TrailRenderer>& trail : m_wheelTrail)
        trail->m_isEmitting = emit;
}

// The measured distance includes the margin, so it comes off first. With the defaults, a wheel
// 0.05 above the ground measures 0.25, and the remaining 0.05 is under 0.1.
bool Vehicle::FrontWheelGrounded() const { return FrontWheelDstFromGround() - m_groundCheckMargin < m_groundCheckDst; }

float Vehicle::DstFromGround(const Transform& wheel) const
{
    // Starting above the wheel still finds the ground when the wheel has sunk a little into it.
    const Ray down{wheel.Position() + kUp * m_groundCheckMargin, -kUp};
    const std::optional<RayHit> hit = Physics::Raycast(down, kGroundSearchDepth, {Settings().terrainCollisionLayer});
    return hit ? hit->distance : kInfinity;
}

void Vehicle::OnUpdate()
{
    // The speed below is divided by the frame time, which must not be zero.
    if (!m_displayed || Time::Delta() <= 0)
        return;

    const Vec3 position = GetTransform().Position();
    const float distance = Distance(std::exchange(m_lastPos, position), position);
    EmitTrail(CanEmitTrail());
    ShowSpeed(distance / Time::Delta());
    SpinWheels(distance);
    Tilt();
    Steer();
    LeanRider();
}

void Vehicle::ShowSpeed(float speed)
{
    ManageMotorSound(speed);
    const bool isFast = speed > Settings().maxVehicleSpeed / 2;
    // The first emitter stands for them all: if it is emitting, the slow look is already in place.
    // With a top speed of 10, a speed of 5 is still slow and 6 is fast.
    if (!isFast && !m_staticParticles.empty() && m_staticParticles.front()->IsEmitting())
        return;

    CameraManager::SetFOV(isFast ? FOVType::Far : FOVType::Default);
    for (const Handle<ParticleEmitter>& effect : m_staticParticles) {
        if (isFast)
            effect->Stop();
        else
            effect->Play();
    }
}

void Vehicle::SpinWheels(float distance)
{
    if (m_wheelsTfms.empty())
        return;
    // The first wheel's angles are given to them all, so they turn in step. At 50 degrees a unit,
    // 0.1 units add 5 degrees.
    const Vec3 angles = m_wheelsTfms.front()->LocalEuler() + distance * m_wheelRotationAxis * m_wheelRotationSpeed;
    for (const Handle<Transform>& wheel : m_wheelsTfms)
        wheel->SetLocalEuler(angles);
}

void Vehicle::Tilt()
{
    // A wheel that hangs over the water says nothing about the slope.
    const float drop = FrontWheelDstFromGround() - BackWheelDstFromGround();
    // One wheel without ground makes the drop infinite and two make it NaN; isfinite rejects both.
    if (!std::isfinite(drop) || std::abs(drop) <= m_rotMargin)
        return;
    const Vec3 angles = GetTransform().LocalEuler();
    // The 30 degrees set a direction to turn in, not the slope: the turning ends once the wheels
    // differ by no more than m_rotMargin. A front wheel at 0.5 against a back wheel at 0.2 heads
    // for -30.
    EaseTowards(GetTransform(), FromEuler({angles.x, angles.y, drop > 0 ? -kTiltAngle : kTiltAngle}));
}

void Vehicle::Steer()
{
    // The straight pose is passed in as a quaternion because steering parts return to the rotation
    // recorded in OnCreate, while leaning parts return to none.
    const auto pose = [this](Vec3 left, Quat straight, Vec3 right) {
        return m_targetWheelDir == 0 ? straight : FromEuler(m_targetWheelDir < 0 ? left : right);
    };
    for (const Handle<Transform>& part : m_modelRotationTransforms)
        EaseTowards(*part, pose(m_modelRightRotationAngle, kNoRotation, -m_modelRightRotationAngle));
    for (size_t i = 0; i < m_frontRotationTransforms.size(); ++i)
        EaseTowards(*m_frontRotationTransforms[i], pose(m_leftRotation, m_neutralRotations[i], m_rightRotation));
    if (m_steeringWheelTransform) {
        EaseTowards(*m_steeringWheelTransform,
                    pose(m_steeringWheelLeftRotation, m_steeringWheelDefaultRotation, m_steeringWheelRightRotation));
    }
}

void Vehicle::LeanRider()
{
    if (m_modelRotationTransforms.empty())
        return;
    // The normalized lean acts as a mask: for (0, 0, 15) it is (0, 0, 1), which keeps the part's z
    // angle and drops x and y.
    const Vec3 lean = Normalized(m_modelRightRotationAngle) * m_modelRotationTransforms.front()->LocalEuler();
    SetRoll(character->characterSkin->GetTransform(), Length(lean));
}

void Vehicle::EaseTowards(Transform& part, Quat rotation) const
{
    part.SetLocalRotation(Slerp(part.LocalRotation(), rotation, m_lerpSpeed));
}

}  // namespace Quillo
