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

/// `X Z`, or `$NAME` of a position that `remember` kept, as `world` tells one: [x, y, z].
Vec3 GoalOf(const Driver& driver, Arguments& arguments)
{
    if (!arguments.Peek().starts_with('$'))
        return {arguments.Number(), 0, arguments.Number()};
    const std::string name = arguments.Word();
    const auto found = driver.m_remembered.find(name.substr(1));
    if (found == driver.m_remembered.end())
        throw CommandError("nothing is remembered as {}", name);
    const Json& position = found->second;
    if (!position.is_array() || position.size() != 3 || !std::ranges::all_of(position, &Json::is_number))
        throw CommandError("{} is not a position: {}", name, position.dump());
    return {position[0].get<float>(), 0, position[2].get<float>()};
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
    WalkTo(driver.GetPhone(), GoalOf(driver, arguments));
    return {};
}

const Command kStick("stick X Y SECONDS", Stick);
const Command kWalk("walk X Z | walk $NAME | walk to COMMAND POINTER", Walk);

}  // namespace
}  // namespace Quillo::Drive
