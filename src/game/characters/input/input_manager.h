#pragma once

#include "engine/base/math.h"
#include "game/core/containers/singleton.h"

namespace Quillo {
class Joystick;
}

namespace Quillo::InputControllers {

/// Where the game reads the joystick and the first two fingers. It shows the joystick that the settings ask for.
class InputManager final : public Singleton<InputManager> {
public:
    Handle<Joystick> m_fixedJoystick;
    Handle<Joystick> m_dynamicJoystick;
    float m_sensitivity = 1;

    static float Sensitivity() { return Instance()->m_sensitivity; }
    static void SetSensitivity(float sensitivity) { Instance()->m_sensitivity = sensitivity; }

    // The first finger, over the interface or not.

    static bool TouchDown();
    /// Neither in the frame in which it lands nor in that in which it lifts.
    static bool IsTouching();
    static bool TouchUp();
    /// Canvas pixels; zero without one.
    static Vec3 TouchPosition();
    /// -1 without one.
    static int TouchId();

    static bool TwoTouchDown();
    static bool IsTwoTouching();
    static bool TwoTouchUp();
    static std::pair<Vec3, Vec3> TwoTouchPosition();

    /// Null until the manager has started.
    static Joystick* ActiveJoystick();
    /// Also while the joystick is stopped.
    static Vec2 JoystickDirection();
    static float JoystickHorizontal() { return JoystickDirection().x; }
    static float JoystickVertical() { return JoystickDirection().y; }
    static bool JoystickIsMoving();

    /// Both let go of the joystick. They do not nest: the last call wins.
    static void StopJoystickInput();
    static void RestartJoystickInput();

private:
    void OnRegistered() override;
    void OnStart() override { OnJoystickTypeChanged(); }
    void OnJoystickTypeChanged();

    Handle<Joystick> m_joystick;
};

}  // namespace Quillo::InputControllers
