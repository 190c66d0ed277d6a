#include "driver/core/steering.h"

#include "driver/core/driver.h"

namespace Quillo::Drive {
namespace {

Json Stick(Driver& driver, Arguments& arguments)
{
    const Vec2 deflection{arguments.Number(), arguments.Number()};
    const double seconds = arguments.Seconds();
    Thumb thumb(driver.GetPhone());
    for (auto frames = std::llround(seconds * Phone::kFramesPerSecond); frames > 0; --frames)
        thumb.Hold(deflection);
    thumb.Lift();
    return {};
}

Json Walk(Driver& driver, Arguments& arguments)
{
    const Vec2 goal{arguments.Number(), arguments.Number()};
    WalkTo(driver.GetPhone(), {goal.x, 0, goal.y});
    return {};
}

const Command kStick("stick X Y SECONDS", Stick);
const Command kWalk("walk X Z", Walk);

}  // namespace
}  // namespace Quillo::Drive
