#pragma once

#include "game/characters/input/joystick.h"

namespace Quillo {

/// Stays where it was placed.
class FixedJoystick final : public Joystick {};

/// Appears under the finger, and goes when it is lifted.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnStart() override;
};

/// Floats, and is dragged along by a finger that strays.
class DynamicJoystick final : public FloatingJoystick {
public:
    float moveThreshold = 1;  ///< Radii of the ring.

    void SetMoveThreshold(float threshold) { moveThreshold = std::abs(threshold); }

private:
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;
};

enum class JoystickType { Fixed, Floating, Dynamic };

/// Any of the three, as a screen chooses.
class VariableJoystick final : public Joystick {
public:
    float moveThreshold = 1;  ///< Radii of the ring.
    JoystickType joystickType = JoystickType::Fixed;

    void SetMode(JoystickType type);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnStart() override;
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

    Vec2 fixedPosition;
};

}  // namespace Quillo
