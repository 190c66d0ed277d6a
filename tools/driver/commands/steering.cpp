#include "driver/core/steering.h"

#include "driver/core/driver.h"
#include "driver/core/expectation.h"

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

/// The place that an answer holds at `pointer`, as [x, y, z].
Vec3 PlaceIn(Driver& driver, Arguments& arguments)
{
    const Json answer = driver.Ask(arguments.Before('/'));
    const std::string pointer = arguments.Word();
    const Json* place = FindAt(answer, pointer);
    if (!place || !place->is_array() || place->size() != 3)
        throw CommandError("there is no place at {}", pointer);
    return {(*place)[0].get<float>(), (*place)[1].get<float>(), (*place)[2].get<float>()};
}

Json Walk(Driver& driver, Arguments& arguments)
{
    if (arguments.Take("to")) {
        WalkTo(driver.GetPhone(), PlaceIn(driver, arguments));
        return {};
    }
    const Vec2 goal{arguments.Number(), arguments.Number()};
    WalkTo(driver.GetPhone(), {goal.x, 0, goal.y});
    return {};
}

const Command kStick("stick X Y SECONDS", Stick);
const Command kWalk("walk X Z | walk to COMMAND POINTER", Walk);

}  // namespace
}  // namespace Quillo::Drive
