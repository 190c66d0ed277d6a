#pragma once

#include "engine/canvas/control.h"

namespace Quillo {

class Image;

enum class AxisOptions { Both, Horizontal, Vertical };

/// A ring with a knob that follows a finger. Its own rectangle is where it can be touched.
class Joystick : public Control {
public:
    bool m_forceJoystickVisibility = false;  ///< Drawn whatever the saved setting says.
    float handleRange = 1;                   ///< How far the knob travels, in radii of the ring.
    float deadZone = 0;                      ///< 0..1. Up to this deflection it reads zero.
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;  ///< The axis reads -1, 0 or 1.
    bool snapY = false;
    Handle<RectTransform> background;  ///< The ring: the first child.
    Handle<RectTransform> handle;      ///< The knob: a child of the ring.

    bool canInput = true;

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    /// No longer than 1, unless it snaps.
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsMoving() const { return input != Vec2(0); }

    void SetHandleRange(float range) { handleRange = std::abs(range); }
    void SetDeadZone(float size) { deadZone = std::abs(size); }

    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnStart() override;
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

    /// Shows the ring around that point of the screen.
    void ShowRingAt(Vec2 screenPosition);
    void HideRing();
    /// Drags the ring after a finger that is more than `threshold` radii from its middle.
    void PullRing(float magnitude, Vec2 normalised, Vec2 radius, float threshold);
    /// From now on it is drawn only while the saved setting says so. It steers either way.
    void FollowVisibilitySetting();

private:
    void InitJoystickVisibility();
    void FormatInput();
    float SnapFloat(float value, AxisOptions snapAxis) const;
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPosition) const;

    std::vector<Handle<Image>> m_joystickImageList;
    Vec2 input;
};

}  // namespace Quillo
