/*
 * Turns the foremost VirtualCamera into the pose and lens of the Camera on this object. CameraRig
 * calls Direct() in its camera phase, which activates a camera that has newly come foremost,
 * advances the blend clock and films the shot. During a blend that shot is mixed with the outgoing
 * one before Show() applies it. Show() also remembers what it applied, and the next blend starts
 * from there.
 */
#include "engine/camera/camera_blender.h"

#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

/// Yaw, pitch and roll each go their own way, so that a blend between two level cameras keeps the horizon level.
Quat BlendRotations(Quat from, Quat to, float t)
{
    const Vec3 start = ToEuler(from);
    const Vec3 end = ToEuler(to);
    // DeltaAngle takes the short way round: from yaw 350 to 10 it is 20, so halfway is 360 rather
    // than 180.
    return FromEuler(start +
                     Vec3(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)) * t);
}

Shot Blend(const Shot& from, const Shot& to, float t)
{
    return {Lerp(from.position, to.position, t), BlendRotations(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.orthographicSize, to.orthographicSize, t)};
}

}  // namespace

void CameraBlender::OnEnable() { GetSystem<CameraRig>().blenders.push_back(this); }

void CameraBlender::OnDisable() { std::erase(GetSystem<CameraRig>().blenders, this); }

void CameraBlender::Direct(VirtualCamera& foremost, float seconds)
{
    if (m_active.Get() != &foremost)
        Activate(foremost);

    // A cut fills the clock, which ends the blend at once. The flag must be read before Film(),
    // which clears it.
    m_blendElapsed = foremost.m_isCutting ? m_blendDuration : m_blendElapsed + seconds;
    const Shot shot = foremost.Film(seconds);
    if (!IsBlending()) {
        Show(shot);
        return;
    }
    // While the outgoing camera is live it is filmed on, so the blend leaves a moving picture.
    // Once it is off, its last shot stands still.
    if (m_outgoing && m_outgoing->IsLive())
        m_blendFrom = m_outgoing->Film(seconds);
    Show(Blend(m_blendFrom, shot, Eased(m_blendEase, m_blendElapsed / m_blendDuration)));
}

void CameraBlender::Activate(VirtualCamera& camera)
{
    VirtualCamera* previous = m_active;
    m_active = camera;
    // A blend that interrupts another goes on from the picture that the other had reached.
    m_outgoing = IsBlending() ? nullptr : previous;
    m_blendFrom = m_shown.value_or(Shot{});
    // Reset only after IsBlending() has judged the old blend above.
    m_blendElapsed = 0;
    // With nothing shown yet the duration is 0, so the first camera is cut to.
    m_blendDuration = m_shown ? camera.m_blendTime.value_or(m_blendTime) : 0;
    // Raised last, so that listeners find the new blend already set up.
    Guarded([&] { onCameraActivated.Raise(camera, previous); });
}

void CameraBlender::Show(const Shot& shot)
{
    m_shown = shot;
    GetTransform().SetPosition(shot.position);
    GetTransform().SetRotation(shot.rotation);
    Camera& camera = GetObject().Get<Camera>();
    camera.m_fieldOfView = shot.fieldOfView;
    camera.m_orthographicSize = shot.orthographicSize;
}

}  // namespace Quillo
