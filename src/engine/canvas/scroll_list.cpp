#include "engine/canvas/scroll_list.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr float kOverpull = 0.35f;  ///< How much of a drag counts beyond an end.
constexpr float kRestSpeed = 8;     ///< Canvas pixels a second.

// Rates of exponential approach, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

float Decay(float rate) { return std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

float ScrollList::Progress() const { return InverseLerp(0, Range(), Offset()); }

void ScrollList::SetProgress(float progress)
{
    m_velocity = 0;
    SetOffset(Range() * Clamp01(progress));
}

void ScrollList::OnPointerDown(const Pointer& pointer)
{
    if (m_finger || !CanInteract())
        return;
    m_finger = pointer.id;
    m_velocity = 0;
}

void ScrollList::OnPointerDrag(const Pointer& pointer)
{
    if (m_finger != pointer.id)
        return;
    const Vec2 moved =
        GetRect().ScreenToLocal(pointer.position) - GetRect().ScreenToLocal(pointer.position - pointer.delta);
    const bool isBeyondEnd = Offset() < 0 || Offset() > Range();
    m_dragged += Along(moved);
    SetOffset(Offset() + Along(moved) * (isBeyondEnd ? kOverpull : 1));
}

void ScrollList::OnPointerUp(const Pointer& pointer)
{
    if (m_finger == pointer.id)
        m_finger.reset();
}

void ScrollList::OnLateUpdate()
{
    const float dragged = std::exchange(m_dragged, 0);
    if (m_finger) {
        if (Time::UnscaledDelta() > 0)
            m_velocity = Lerp(dragged / Time::UnscaledDelta(), m_velocity, Decay(kVelocitySmoothing));
        return;
    }

    const float offset = Offset() + m_velocity * Time::UnscaledDelta();
    const float within = std::clamp(offset, 0.0f, Range());
    if (m_velocity == 0 && offset == within)
        return;
    m_velocity = std::abs(m_velocity) < kRestSpeed ? 0 : m_velocity * Decay(offset == within ? kFriction : 2 * kSpring);
    SetOffset(std::abs(offset - within) < 0.5f ? within : Lerp(within, offset, Decay(kSpring)));
}

void ScrollList::OnDisable()
{
    m_finger.reset();
    m_velocity = 0;
}

float ScrollList::Range() const
{
    const Vec2 excess = m_content->Size() - GetRect().Size();
    return std::max(m_isHorizontal ? excess.x : excess.y, 0.0f);
}

float ScrollList::Offset() const { return Along(m_content->AnchoredPosition()); }

void ScrollList::SetOffset(float offset)
{
    const Vec2 position = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition(m_isHorizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

}  // namespace Quillo
