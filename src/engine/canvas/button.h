#pragma once

#include "engine/base/event.h"
#include "engine/canvas/control.h"

namespace Quillo {

/// A control that is tapped. It has no look of its own.
class Button : public Control {
public:
    Event<> onPressed;  ///< A finger came down on it.
    Event<> onReleased;
    Event<> onTapped;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    bool TakesDrags() const override { return false; }
};

/// A button that every tap switches on or off.
class Toggle final : public Button {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Raises the event if that is a change.
    void SetOn(bool on);

    void OnPointerClick(const Pointer& pointer) override;

private:
    bool m_isOn = false;
};

}  // namespace Quillo
