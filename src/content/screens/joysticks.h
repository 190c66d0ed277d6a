#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// The input manager with both joysticks, on a canvas behind all the others.
void AddJoysticks(Object& parent);

}  // namespace Quillo::Content
