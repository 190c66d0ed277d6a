/*
 * Small endless motions for scenery. Most components set up one looping tween and leave the rest
 * to the tween system, often with the pose they find at that moment as one end of the motion. The
 * hovering, cylinder and camera-facing ones work every frame instead, the last two in the late
 * update.
 */
#include "game/presentation/decor/decor_anims.h"

#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Quillo {
namespace {

constexpr float kBoatRise = 0.7f;       ///< Units.
constexpr float kBoatTime = 2;          ///< Seconds each way.
constexpr float kWrenchTime = 0.7f;     ///< Seconds each way.
constexpr float kJewelTurnTime = 2;     ///< Seconds a round.
constexpr float kSpeakerSwell = 1.8f;   ///< Times its size.
constexpr float kSpeakerTime = 0.4f;    ///< Seconds each way.
constexpr float kBlendFull = 100;       ///< The weight of a shape at its full.
constexpr float kBlendTime = 1;         ///< Seconds each way.
constexpr float kFlyRise = 0.5f;        ///< Units.
constexpr float kFlyTime = 1;           ///< Seconds each way.
constexpr float kLinkSameSpot = 1e-5f;  ///< Units: ends this close give no direction.

Vec3 AxisVector(UpAndDownAnim::AnimAxis axis)
{
    switch (axis) {
    case UpAndDownAnim::AnimAxis::X: return kRight;
    case UpAndDownAnim::AnimAxis::Y: return kUp;
    case UpAndDownAnim::AnimAxis::Z: return kForward;
    }
    // Only a value outside the enum gets here, and it counts as Y.
    return kUp;
}

}  // namespace

void BoatAnim::OnStart()
{
    Transform& self = GetTransform();
    m_basePos = self.LocalPosition();
    m_moveTween = Tweens::LocalMove(&self, m_basePos + kUp * kBoatRise, kBoatTime)
                      .SetEase(Ease::InOutBack)
                      .SetLoops(kForever, Loop::Yoyo);
}

void GarageAnim::OnStart()
{
    if (!m_wrenchTFM)
        return;
    // The angle set in the scene is one end of the swing and zero the other, so a wrench placed at
    // zero would not move.
    m_tween = Tweens::LocalRotate(m_wrenchTFM.Get(), Vec3(0), kWrenchTime)
                  .SetEase(Ease::OutBounce)
                  .SetLoops(kForever, Loop::Yoyo);
}

void JewelryAnim::OnStart()
{
    if (!m_jewelTFM)
        return;
    m_jewerEuler = m_jewelTFM->LocalEuler();
    m_tween =
        Tweens::LocalRotate(m_jewelTFM.Get(), {m_jewerEuler.x, m_jewerEuler.y, 360}, kJewelTurnTime, Turn::Additive)
            .SetLoops(kForever);
}

Vec3 RotateAnim::TurnOf(Vec3 startEuler, bool x, bool y, bool z)
{
    // With only y chosen, a start of (10, 0, 5) gives (10, 360, 5).
    return {x ? 360 : startEuler.x, y ? 360 : startEuler.y, z ? 360 : startEuler.z};
}

void RotateAnim::OnStart()
{
    // A turn of no time would loop without end inside one frame.
    if (!m_rotateTFM || m_rotationTime <= 0)
        return;
    m_rotateEuler = m_rotateTFM->LocalEuler();
    m_tween = Tweens::LocalRotate(m_rotateTFM.Get(), TurnOf(m_rotateEuler, m_xAxis, m_yAxis, m_zAxis), m_rotationTime,
                                  Turn::Additive)
                  .SetLoops(kForever);
}

void SpeakerAnim::OnStart()
{
    m_speakerScale = GetTransform().LocalScale();
    m_tween = Tweens::Scale(&GetTransform(), kSpeakerSwell, kSpeakerTime)
                  .SetEase(Ease::OutBounce)
                  .SetLoops(kForever, Loop::Yoyo);
}

void TurningLight::OnStart()
{
    // Negative times count as zero here, so they can't cancel out the others. A total of zero is
    // turned away because the endless loop below would never use up any time.
    float length = 0;
    for (const ControlPoint& point : m_controlPoints)
        length += std::max(point.duration, 0.0f) + std::max(point.delay, 0.0f);
    if (!m_model || length <= 0)
        return;
    s = Tweens::Sequence(this);
    for (const ControlPoint& point : m_controlPoints) {
        s.Append(Tweens::LocalRotate(m_model.Get(), point.eulerAngle, point.duration).SetEase(point.ease));
        s.AppendInterval(point.delay);
    }
    s.SetLoops(kForever);
}

void UpAndDownAnim::OnStart()
{
    if (m_speed <= 0 || m_length == 0)
        return;
    Transform& self = GetTransform();
    const Vec3 axis = AxisVector(m_animAxis);
    // Taken once, so an object that turns later keeps to its first line.
    const Vec3 direction = m_animSpace == AnimSpace::LOCAL ? self.DirectionToWorld(axis) : axis;
    // The sign of the length picks the way and its size the time: -3 at a speed of 1.5 goes three
    // units against the axis in 2 seconds, then back.
    tweenAnim = Tweens::Move(&self, self.Position() + direction * m_length, std::abs(m_length) / m_speed)
                    .SetEase(m_easeType)
                    .SetLoops(kForever, Loop::Yoyo);
}

void WantedBlendAnim::OnCreate()
{
    MeshRenderer* renderer = m_skinnedMeshRenderer.Get();
    // The setter below writes element 0 unchecked, so an empty list has to stop here.
    if (!renderer || renderer->m_blendWeights.empty())
        return;
    const auto set = [renderer](float weight) { renderer->m_blendWeights[0] = weight; };
    m_tween = Tweens::Sequence(this)
                  .Append(Tweens::Value(this, 0, kBlendFull, kBlendTime, set).SetEase(Ease::OutBounce))
                  .Append(Tweens::Value(this, kBlendFull, 0, kBlendTime, set).SetEase(Ease::InOutSine));
    m_tween.SetLoops(kForever);
}

void FlyingIdle::OnStart()
{
    if (delay > 0)
        Tweens::After(delay, {this, &FlyingIdle::StartFloating});
    else
        StartFloating();
}

void FlyingIdle::StartFloating()
{
    Transform& self = GetTransform();
    // Read after the delay, so a move made during the wait counts. This is the lowest point: from
    // 3 it rises to 3.5 and comes back.
    const float height = self.Position().y;
    Tweens::Sequence(this)
        .Append(Tweens::Move(&self, Axis::Y, height + kFlyRise, kFlyTime).SetEase(Ease::InOutSine))
        .Append(Tweens::Move(&self, Axis::Y, height, kFlyTime).SetEase(Ease::InOutSine))
        .SetLoops(kForever);
}

void Hover::OnStart()
{
    // Worked out once: later changes to the two heights have no effect, while hoverSpeed is read
    // each frame.
    hoverHeight = (maxHeight + minHeight) / 2;
    hoverRange = maxHeight - minHeight;
}

void Hover::OnUpdate()
{
    Vec3 position = GetTransform().LocalPosition();
    position.y = hoverHeight + hoverRange * static_cast<float>(std::cos(Time::Now() * hoverSpeed));
    GetTransform().SetLocalPosition(position);
}

void CylinderLink::OnLateUpdate()
{
    if (!m_tfmFrom || !m_tfmTo)
        return;
    Transform& self = GetTransform();
    // Flattened to nothing, the cylinder has no ratio to tell: it keeps the last one, so that it can grow again.
    const float worldHeight = self.WorldScale().y;
    // Turns a world height into a local one. Under a parent of scale 2 the ratio is 0.5, so for
    // ends 6 apart the local scale is 6 / 2 * 0.5 = 1.5, which is 3 in the world and spans 6 with
    // a model two units long.
    if (worldHeight != 0)
        m_scaleRatio = self.LocalScale().y / worldHeight;
    const Vec3 from = m_tfmFrom->Position();
    const Vec3 to = m_tfmTo->Position();
    self.SetPosition((from + to) / 2.0f);
    const Vec3 span = to - from;
    const float length = Length(span);
    // Ends this close keep the last rotation, as dividing by their distance would give no usable
    // direction.
    if (length >= kLinkSameSpot)
        self.SetRotation(FromToRotation(kUp, span / length));
    Vec3 scale = self.LocalScale();
    scale.y = length / 2 * m_scaleRatio;
    self.SetLocalScale(scale);
}

void LookAt::OnStart()
{
    // The main camera replaces a target set beforehand; without a camera that target stays.
    if (Camera* camera = Camera::Main())
        m_target = camera->GetTransform();
}

void LookAt::OnLateUpdate()
{
    if (m_target)
        GetTransform().LookAt(m_target->Position());
}

}  // namespace Quillo
