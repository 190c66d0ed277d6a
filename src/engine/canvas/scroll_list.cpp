/*
 * Moves the content along one axis by its anchored position, measured as an offset from 0 at the
 * start to Range() at the end. The pointer calls shift it at once and add up the movement in
 * m_dragged. OnLateUpdate turns that sum into a speed while the finger is down; afterwards it
 * glides on, springs back from the ends and settles on rows.
 */
#include "engine/canvas/scroll_list.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr float kOverpull = 0.35f;   ///< How much of a drag counts beyond an end.
constexpr float kRestSpeed = 8;      ///< Canvas pixels a second.
constexpr float kSettleSpeed = 240;  ///< Below it, a list of whole rows makes for the nearest row's edge.

// Rates of exponential approach, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

// The share of a gap that is left after this frame. As an exponential it gives the same motion at
// any frame rate.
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
    // Both points go through the list's own space, so its scale and turn are taken out of the
    // movement.
    const Vec2 moved =
        GetRect().ScreenToLocal(pointer.position) - GetRect().ScreenToLocal(pointer.position - pointer.delta);
    const bool isBeyondEnd = Offset() < 0 || Offset() > Range();
    // The full movement counts towards the speed, even where the content follows at a reduced
    // rate.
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
    if (RectMask* mask = GetObject().Find<RectMask>(); mask && m_showsWholeRows)
        mask->m_insets.bottom = GetRect().Size().y - ShownLength();
    const float dragged = std::exchange(m_dragged, 0);
    if (m_finger) {
        // A frame without time would divide by zero. A finger that rests adds no movement, so the
        // speed fades before it is lifted.
        if (Time::UnscaledDelta() > 0)
            m_velocity = Lerp(dragged / Time::UnscaledDelta(), m_velocity, Decay(kVelocitySmoothing));
        return;
    }

    const float offset = Offset() + m_velocity * Time::UnscaledDelta();
    float within = std::clamp(offset, 0.0f, Range());
    if (m_showsWholeRows && std::abs(m_velocity) < kSettleSpeed)
        within = RowEdgeNear(within);
    // At rest and in place, so the content's position is not written again.
    if (m_velocity == 0 && offset == within)
        return;
    m_velocity = std::abs(m_velocity) < kRestSpeed ? 0 : m_velocity * Decay(offset == within ? kFriction : 2 * kSpring);
    // At 60 frames a second a list 30 pixels beyond its end is left with 30 * exp(-14 / 60), about
    // 24. The last half pixel is skipped, since the approach alone would not arrive.
    SetOffset(std::abs(offset - within) < 0.5f ? within : Lerp(within, offset, Decay(kSpring)));
}

void ScrollList::OnDisable()
{
    // A finger still held here would make OnPointerDown turn away the next one.
    m_finger.reset();
    m_velocity = 0;
}

float ScrollList::Range() const
{
    const float excess =
        m_isHorizontal ? m_content->Size().x - GetRect().Size().x : m_content->Size().y - ShownLength();
    return std::max(excess, 0.0f);
}

std::vector<Vec2> ScrollList::RowSpans() const
{
    std::vector<Vec2> spans;
    const float top = m_content->LocalRect().max.y;
    for (const Object* row : m_content->GetObject().Children()) {
        if (const RectTransform* rect = row->Find<RectTransform>(); rect && row->IsActive()) {
            const float y = row->LocalPosition().y;
            // Measured downwards: with the content's top at 0, a row at -150 that reaches 50
            // either way spans 100 to 200.
            spans.emplace_back(top - y - rect->LocalRect().max.y, top - y - rect->LocalRect().min.y);
        }
    }
    return spans;
}

float ScrollList::ShownLength() const
{
    const float window = GetRect().Size().y;
    if (!m_showsWholeRows || m_isHorizontal)
        return window;
    float shown = 0;
    for (const Vec2& span : RowSpans()) {
        // Rows of 100 in a window of 250 give 200, so Range() for a content of 1000 is 800 and
        // ends on a row's edge.
        if (span.y <= window)
            shown = std::max(shown, span.y);
    }
    return shown > 0 && m_content->Size().y > window ? shown : window;
}

float ScrollList::RowEdgeNear(float offset) const
{
    const std::vector<Vec2> spans = RowSpans();
    if (spans.empty())
        return offset;
    float nearest = Range();
    for (const Vec2& span : spans) {
        // Taking off the first row's top removes any padding: rows at 20, 120 and 220 have edges
        // at 0, 100 and 200, and an offset of 130 goes to 100.
        const float edge = std::min(span.x - spans.front().x, Range());
        if (std::abs(edge - offset) < std::abs(nearest - offset))
            nearest = edge;
    }
    return nearest;
}

float ScrollList::Offset() const { return Along(m_content->AnchoredPosition()); }

void ScrollList::SetOffset(float offset)
{
    const Vec2 position = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition(m_isHorizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

}  // namespace Quillo
