/*
 * Places the object at its target's position plus m_offset, directly or through a spring whose
 * velocity is kept between steps. The three update hooks all call FollowIn, which acts only for
 * the one chosen in m_updateMethod.
 */
#include "game/presentation/camera/camera_follow.h"

#include "engine/scene/time.h"

namespace Quillo {
namespace {

/// One step of a critically damped spring.
Vec3 Spring(Vec3 position, Vec3 goal, Vec3& velocity, float smoothTime, float seconds)
{
    // The floor prevents a division by zero when smoothTime is 0; 0.125 seconds gives a stiffness
    // of 16.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 gap = position - goal;
    const Vec3 drift = (velocity + stiffness * gap) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return goal + (gap + drift) * decay;
}

}  // namespace

void CameraFollow::OnRegistered()
{
    if (Normalized(m_offset) == Vec3(0))
        UpdateOffset();
}

void CameraFollow::UpdateOffset() { m_offset = GetTransform().Position() - m_characterToFollow->Position(); }

void CameraFollow::FollowIn(UpdateMethod method)
{
    if (method != m_updateMethod || !m_followCharacter || !m_characterToFollow)
        return;
    Transform& self = GetTransform();
    const Vec3 goal = m_characterToFollow->Position() + m_offset;
    self.SetPosition(m_useLerp ? Spring(self.Position(), goal, m_currentVelocity, m_smoothSpeed, Time::Delta()) : goal);
}

}  // namespace Quillo
