#include "game/characters/vehicles/car/joystick_car_tester.h"

#include "game/characters/input/joystick.h"
#include "game/characters/vehicles/car/car_controller.h"

namespace Quillo {

void JoystickCarTester::OnUpdate()
{
    constexpr float kReleased = 1e-10f;  ///< Squared deflection of a stick that is let go.
    const Vec2 direction = m_joystick->Direction();
    m_controller->SetInput(direction, Dot(direction, direction) < kReleased);
}

}  // namespace Quillo
