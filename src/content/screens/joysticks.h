#pragma once

namespace Quillo {
class Joystick;
class Object;
}  // namespace Quillo

namespace Quillo::Content {

/// The input manager with both joysticks, on a canvas behind all the others.
void AddJoysticks(Object& parent);
/// Gives a joystick its ring and knob. The ring rests above the middle of the bottom of the joystick's touch area.
void AddJoystickRing(Joystick& joystick);

}  // namespace Quillo::Content
