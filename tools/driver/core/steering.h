#pragma once

#include "engine/base/math.h"

#include <functional>

namespace Quillo::Drive {

class Phone;

/// A finger on the joystick. It lands when it is first held, which is a CommandError if there is no joystick.
class Thumb {
public:
    explicit Thumb(Phone& phone) : m_phone(phone) {}

    /// For one frame.
    void Hold(Vec2 deflection);
    void Lift();

private:
    void Land();

    Phone& m_phone;
    Vec2 m_center;
    Vec2 m_radius;
    bool m_isDown = false;
};

/// Steers the player along a path to `goal` and lets go, or lets go on the way as soon as `isInterrupted` says so or
/// the game stops the joystick's input. A goal within an obstacle counts as the nearest place beside it. A
/// CommandError if he cannot get there.
void WalkTo(Phone& phone, Vec3 goal, const std::function<bool()>& isInterrupted = {});

}  // namespace Quillo::Drive
