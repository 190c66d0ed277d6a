/*
 * Turns pointer calls into events: presses and taps need CanInteract(), while a release is
 * reported regardless.
 */
#include "engine/canvas/button.h"

namespace Quillo {

void Button::OnPointerDown(const Pointer&)
{
    if (CanInteract())
        onPressed.Raise();
}

void Button::OnPointerUp(const Pointer&) { onReleased.Raise(); }

void Button::OnPointerClick(const Pointer&)
{
    if (CanInteract())
        onTapped.Raise();
}

void Toggle::SetOn(bool on)
{
    // Stored before the event is raised, so listeners that call IsOn() read the new value.
    if (std::exchange(m_isOn, on) != on)
        onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const Pointer& pointer)
{
    if (CanInteract())
        SetOn(!m_isOn);
    Button::OnPointerClick(pointer);
}

}  // namespace Quillo
