/*
 * Places an interface element, on each late update, where the main camera shows its target. The
 * world position is smoothed on the chosen axes and offset before it is projected; the pixel
 * offset and the board's shift are added afterwards.
 */
#include "game/ui/displays/ui_follower.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Quillo {

std::optional<Vec2> IndicatorsUtilities::WorldToUI(Vec3 position)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Vec3 point = camera->WorldToScreen(position);
    return point.z != 0 ? std::optional(Vec2(point)) : std::nullopt;
}

UIFollower& UIFollower::AddTo(Object& widget)
{
    auto& follower = widget.Add<UIFollower>();
    follower.m_board = widget.GetOrAdd<Board>();
    return follower;
}

void UIFollower::Follow(Transform* target)
{
    transformToFollow = target;
    // This replaces an owner set earlier, so a separate BelongTo() has to come after Follow().
    BelongTo(target);
}

void UIFollower::BelongTo(Transform* owner)
{
    if (m_board)
        m_board->m_follows = owner ? owner : transformToFollow.Get();
}

void UIFollower::UpdateFollow(bool instant)
{
    if (!transformToFollow)
        return;

    Vec3 at = transformToFollow->Position();
    if (!instant) {
        at = {lerpX ? Smooth(at.x, m_lastX) : at.x, lerpY ? Smooth(at.y, m_lastY) : at.y,
              lerpZ ? Smooth(at.z, m_lastZ) : at.z};
    }
    if (const std::optional<Vec2> point = IndicatorsUtilities::WorldToUI(at + m_worldOffset))
        GetTransform().SetPosition({*point + m_pixelOffset + (m_board ? m_board->Shift() : Vec2(0)), 0});
}

float UIFollower::Smooth(float current, std::optional<float>& last) const
{
    // The first sample starts from the position itself and has no lag. From 0 towards 10 at a
    // speed of 0.25, the results are 2.5 and then 4.375.
    last = Lerp(last.value_or(current), current, Clamp01(m_lerpSpeed));
    return *last;
}

}  // namespace Quillo
