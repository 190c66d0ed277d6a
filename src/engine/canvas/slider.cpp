/*
 * Clamps a value, shows it through the fill and the knob, and sets it from the pointer's place
 * along the track.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"
#include "engine/scene/object.h"

namespace Quillo {

void Slider::SetValue(float value)
{
    const float before = m_value;
    SetValueSilently(value);
    // Compared after clamping, so dragging on beyond an end raises nothing more.
    if (m_value != before)
        onValueChanged.Raise(m_value);
}

void Slider::SetValueSilently(float value)
{
    m_value = value > m_min ? std::min(value, m_max) : m_min;
    const float share = InverseLerp(m_min, m_max, m_value);
    if (m_fill)
        m_fill->m_fill = share;
    if (m_knob)
        m_knob->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnPointerDrag(const Pointer& pointer)
{
    if (!CanInteract())
        return;
    const RectTransform& travel = m_knob ? m_knob->GetObject().Parent()->Get<RectTransform>() : GetRect();
    const Rect rect = travel.LocalRect();
    // Uses the pointer's place, not its delta: at 50 on a track from -100 to 100, a range of 0 to
    // 10 gives 7.5.
    SetValue(Lerp(m_min, m_max, InverseLerp(rect.min.x, rect.max.x, travel.ScreenToLocal(pointer.position).x)));
}

}  // namespace Quillo
