/*
 * Keeps live cameras listed with CameraRig and produces the Shot that a blender shows. Film()
 * first has Track() move and turn the object towards its targets, then copies the pose and lens.
 * Noise is added to that copy alone, so the shake does not feed back into the tracking.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr float kLagLeftAfterDamping = 0.01f;

}  // namespace

void VirtualCamera::SetPriority(int priority)
{
    if (std::exchange(m_priority, priority) != priority && IsLive()) {
        std::vector<VirtualCamera*>& cameras = GetSystem<CameraRig>().cameras;
        // CameraRig searches from the back, so moving to the end wins ties among equal priorities.
        std::erase(cameras, this);
        cameras.push_back(this);
    }
}

void VirtualCamera::OnEnable() { GetSystem<CameraRig>().cameras.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(GetSystem<CameraRig>().cameras, this); }

Shot VirtualCamera::Film(float seconds)
{
    // A camera that was not shown has not kept up with its target, and must not swoop in from where it was left.
    const bool hasKeptUp = m_filmedFrame && *m_filmedFrame + 1 >= Time::Frame();
    // Stored after the check, which needs the earlier frame: a camera filmed at 41 has kept up at
    // 42 but snaps at 43.
    m_filmedFrame = Time::Frame();
    // The exchange stands first in the condition so that it spends the cut even when the camera
    // would snap anyway.
    Track(seconds, std::exchange(m_isCutting, false) || !hasKeptUp);

    Shot shot{GetTransform().Position(), GetTransform().Rotation(), m_fieldOfView, m_orthographicSize};
    if (CameraNoise* noise = GetObject().Find<CameraNoise>(); noise && noise->IsLive())
        noise->Disturb(seconds, shot.position, shot.rotation);
    return shot;
}

void VirtualCamera::Track(float seconds, bool snaps)
{
    Transform& transform = GetTransform();
    if (m_follow) {
        // Flattening the direction leaves only yaw, so a target that pitches does not lift or drop
        // the offset.
        const Quat heading = m_turnsWithTarget ? LookRotation(Flat(m_follow->Forward())) : kNoRotation;
        const Vec3 goal = m_follow->Position() + heading * m_followOffset;
        // The power makes the lag independent of frame rate: with a damping of 1, half a second
        // leaves a tenth, and two halves a hundredth.
        const float lag = snaps || m_damping <= 0 ? 0 : std::pow(kLagLeftAfterDamping, seconds / m_damping);
        // Not from the object's position, which a moving parent drags along.
        m_trackedPosition = Lerp(goal, m_trackedPosition, lag);
        transform.SetPosition(m_trackedPosition);
    } else {
        // Kept current so that a target given later is approached from where the object stands.
        m_trackedPosition = transform.Position();
    }
    // Aims last, since the direction depends on the position just set.
    if (m_lookAt)
        transform.LookAt(m_lookAt->Position() + m_lookAtOffset);
}

}  // namespace Quillo
