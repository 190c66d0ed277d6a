#pragma once

#include "engine/canvas/rect_transform.h"

namespace Quillo {

/// One finger, in canvas pixels.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
};

/// An element that answers to fingers. While it is live its rectangle stops a pointer, with or without a picture.
/// A pointer goes to the nearest control at or above the topmost hit: down, drags, up, then click.
class Control : public Element {
public:
    /// Its own flag.
    bool IsInteractable() const { return m_isInteractable; }
    virtual void SetInteractable(bool interactable) { m_isInteractable = interactable; }
    /// Live, interactable, and in no group that forbids it.
    bool CanInteract() const;

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    /// Also when the touch is cancelled, and when a list around the control takes it over.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// The finger was lifted over the control that it had pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
    /// One that does not gets no drags, and loses a travelling finger to the nearest control above it that does.
    virtual bool TakesDrags() const { return true; }

private:
    bool m_isInteractable = true;
};

}  // namespace Quillo
