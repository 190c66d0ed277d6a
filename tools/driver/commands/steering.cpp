/*
 * Moves the player by the stick, either held at one deflection for a time or steered to a goal by
 * WalkTo.
 */
#include "driver/core/steering.h"

#include "driver/core/driver.h"

namespace Quillo::Drive {
namespace {

Json Stick(Driver& driver, Arguments& arguments)
{
    // Braces evaluate from left to right, so X is taken before Y; the arguments of a plain call
    // have no such order.
    const Vec2 deflection{arguments.Number(), arguments.Number()};
    const double seconds = arguments.Seconds();
    Thumb thumb(driver.GetPhone());
    // A time under half a frame rounds to no frames, and the thumb lifts without a hold.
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
    // The height is dropped: a remembered [3, 1.5, 7] gives the same goal as `3 7`.
    return {position[0].get<float>(), 0, position[2].get<float>()};
}

Json Walk(Driver& driver, Arguments& arguments)
{
    WalkTo(driver.GetPhone(), GoalOf(driver, arguments));
    return {};
}

const Command kStick("stick X Y SECONDS", Stick);
const Command kWalk("walk X Z|$NAME", Walk);

}  // namespace
}  // namespace Quillo::Drive
