#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class CarController;
class Joystick;

/// Drives a car with the on-screen stick, braking while it is let go. Only a test rig uses it.
class JoystickCarTester final : public Component {
public:
    Handle<CarController> m_controller;
    Handle<Joystick> m_joystick;

private:
    void OnUpdate() override;
};

}  // namespace Quillo
