#pragma once

#include "engine/base/event.h"
#include "engine/canvas/control.h"

namespace Quillo {

class Image;

/// A value that is dragged from left to right. When it is not interactable it serves as a gauge.
class Slider : public Control {
public:
    float m_min = 0;
    float m_max = 1;
    Handle<Image> m_fill;          ///< Optional: filled by the value's share of the range.
    Handle<RectTransform> m_knob;  ///< Optional: travels the width of its parent.

    Event<float> onValueChanged;

    float Value() const { return m_value; }
    /// Clamps it to the range, and raises the event if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;

private:
    void OnEnable() override { SetValueSilently(m_value); }

    float m_value = 0;
};

}  // namespace Quillo
