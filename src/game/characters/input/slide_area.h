#pragma once

#include "engine/base/callback.h"
#include "engine/canvas/control.h"

namespace Quillo::InputControllers {

/// An unseen surface that measures how a finger slides over it, in units of the main camera's orthographic view.
class SlideArea final : public Control {
public:
    Callback<> onPointerDownAction;
    Callback<> onHorizontalSlideAction;
    bool horizontalOnly = true;  ///< Delta() has no y.

    /// Of the latest drag, until the next update turns it into Delta().
    Vec2 PointerDelta() const { return m_pointerDelta; }
    /// For this frame.
    Vec2 Delta() const { return m_delta; }
    bool Moved() const { return m_delta != Vec2(0); }
    /// A finger is down.
    bool IsMoving() const { return m_touchCount > 0; }
    /// Canvas pixels from the pivot.
    Vec2 TouchPosition() const { return m_touchPosition; }
    /// The same in halves of the screen.
    Vec2 TouchPosRatio() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnEnable() override { m_touchCount = 0; }
    void OnUpdate() override;
    /// False for a pointer outside the rectangle.
    bool Locate(const Pointer& pointer);

    Vec2 m_pointerDelta;
    Vec2 m_delta;
    Vec2 m_touchPosition;
    int m_touchCount = 0;
};

}  // namespace Quillo::InputControllers
