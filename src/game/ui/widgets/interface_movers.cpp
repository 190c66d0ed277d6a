/*
 * Holds small, independent components that animate or adjust interface elements. Some compute
 * their state from a clock in each update: the colour blends and the texture scroll. The pose
 * glide instead closes in on its target frame by frame, and the object mover leaves the motion to
 * a tween that it starts anew after each run. The rest act when called or once at creation.
 */
#include "game/ui/widgets/interface_movers.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Quillo {
namespace {

constexpr float kWideScreen = 1.5f;  ///< Width over height from which texts take their big size.

/// Null without two colours to blend.
std::optional<Color> Blended(const std::vector<Color>& colors, const Curve& curve, float speed)
{
    if (colors.size() < 2)
        return std::nullopt;
    // The clamp keeps a curve that overshoots from leaving the range between the two colours. A
    // channel that goes from 0.2 to 0.6 gives 0.3 at t = 0.25.
    const float t = std::clamp(curve.Evaluate(static_cast<float>(Time::Now()) * speed), 0.0f, 1.0f);
    return colors[0] + (colors[1] - colors[0]) * t;
}

}  // namespace

void AutoAnimateColor::SetValue(int index)
{
    if (img && index >= 0 && index < static_cast<int>(colors.size()))
        img->m_color = colors[index];
}

void AutoAnimateColor::OnUpdate()
{
    if (const std::optional<Color> color = Blended(colors, curve, speed); color && img)
        img->m_color = *color;
}

void AutoAnimateRawImgColor::OnUpdate()
{
    if (const std::optional<Color> color = Blended(colors, curve, speed); color && img)
        img->m_color = *color;
}

void RawImgScroll::OnUpdate()
{
    if (!_img)
        return;
    Rect& uv = _img->m_sprite.uv;
    // The size is taken before `min` changes, because `max` is rebuilt from it; the visible part
    // of the texture keeps its extent and only slides. At speed 2 and offset 0, `min.x` is 0.5
    // after a quarter of a second.
    const Vec2 size = uv.Size();
    const auto time = static_cast<float>(Time::Real());
    uv.min = {startOffsetX + time * scroolSpeedX, startOffsetY + time * scroolSpeedY};
    uv.max = uv.min + size;
}

void AutoMoveObject::OnEnable()
{
    // OnDisable only pauses the tween, so a run that was cut short goes on from where it stood,
    // without a new m_delay.
    if (m_tween.IsActive()) {
        m_tween.Play();
        return;
    }
    m_currentPause = m_delay;
    Run();
}

void AutoMoveObject::OnDisable() { m_tween.Pause(); }

void AutoMoveObject::Run()
{
    // Without two poses, or with no time to go between them, there is nothing to play; an endless run of no length
    // would never leave its frame.
    if (!m_target || m_localPoses.size() < 2 || (m_duration <= 0 && m_currentPause <= 0 && m_pause <= 0))
        return;
    m_target->SetLocalPosition(m_localPoses[0]);
    m_tween = Tweens::LocalMove(m_target.Get(), m_localPoses[1], m_duration)
                  .SetEase(m_ease)
                  .SetDelay(m_currentPause)
                  .SetLoops(m_loopCount, m_loopType)
                  .OnComplete(this, [this] {
                      // The first run waits m_delay and the later ones m_pause. Run then puts the
                      // target back at the first pose and builds a new tween.
                      m_currentPause = m_pause;
                      Run();
                  });
}

void RectTransformPositionsLerp::SetPos(int index, bool instant)
{
    if (!m_rect || index < 0 || index >= static_cast<int>(m_poses.size()))
        return;
    // An instant move also works on an inactive object. A glide asked for while inactive is
    // dropped and leaves m_currentIndex as it was, so the same index can be asked for again later.
    if (instant) {
        m_currentIndex = index;
        m_isInLerp = false;
        m_rect->SetAnchoredPosition(m_poses[index]);
        return;
    }
    if (index == m_currentIndex || !GetObject().IsActive())
        return;
    m_currentIndex = index;
    m_isInLerp = true;
}

void RectTransformPositionsLerp::OnUpdate()
{
    if (!m_isInLerp || !m_rect)
        return;
    const Vec2 target = m_poses[m_currentIndex];
    const Vec2 position = m_rect->AnchoredPosition();
    m_currentOffset = Distance(position, target);
    if (m_currentOffset <= m_minOffsetToValidate) {
        Snap();
        return;
    }
    // The share is of the distance that is left, so the glide slows as it nears the pose. With
    // m_damp 3 and a frame of 0.02 s it covers 6 % of the rest; the clamp stops a frame of 0.5 s,
    // which would give 1.5, from overshooting.
    const float share = std::clamp(m_damp * Time::Delta(), 0.0f, 1.0f);
    m_rect->SetAnchoredPosition(position + (target - position) * share);
}

void RectTransformPositionsLerp::OnDisable()
{
    // No update moves the element while it is disabled, so the glide is completed here instead of
    // stopping between two poses.
    if (m_isInLerp)
        Snap();
}

void RectTransformPositionsLerp::Snap()
{
    m_isInLerp = false;
    if (m_rect)
        m_rect->SetAnchoredPosition(m_poses[m_currentIndex]);
}

void TextResizer::Resize()
{
    const Vec2 screen = Screen::Size();
    if (screen.y <= 0)
        return;
    // A 1920x1080 screen has a ratio of about 1.78 and gets bigSize; 1024x768 has 1.33 and gets
    // smallSize.
    const float size = screen.x / screen.y < kWideScreen ? smallSize : bigSize;
    for (const Handle<Label>& text : texts) {
        if (text)
            text->m_style.size = size;
    }
}

void AnimationEventRelay::TriggerEvent(int index)
{
    if (index < 0 || index >= static_cast<int>(events.size()))
        return;
    for (const Callback<>& callback : events[index])
        callback();
}

void VolumeSpawner::OnCreate()
{
    if (!m_parentTransform)
        m_parentTransform = GetTransform();
}

}  // namespace Quillo
