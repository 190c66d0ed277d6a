/*
 * Turns the words of a script into touches and key presses on the phone. Words are translated
 * before the phone is called, so an unknown one throws CommandError and presses nothing.
 */
#include "driver/core/driver.h"

namespace Quillo::Drive {
namespace {

TouchPhase PhaseNamed(const std::string& name)
{
    if (name == "down")
        return TouchPhase::Began;
    if (name == "move")
        return TouchPhase::Moved;
    if (name == "up")
        return TouchPhase::Ended;
    throw CommandError("a touch is down, move or up, not \"{}\"", name);
}

Key KeyNamed(const std::string& name)
{
    if (name == "Back" || name == "Escape" || name == "back" || name == "escape")
        return Key::Back;
    if (name == "Space" || name == "space")
        return Key::Space;
    // The cast keeps std::isalpha within its valid range for characters beyond ASCII. Digits and
    // longer names are refused.
    if (name.size() != 1 || !std::isalpha(uint8_t(name[0])))
        throw CommandError("a key is a letter, Space or Escape, not \"{}\"", name);
    // A letter key has the value of its capital, so `q` and `Q` press the same key.
    return Key(std::toupper(name[0]));
}

Json TouchScreen(Driver& driver, Arguments& arguments)
{
    const TouchPhase phase = PhaseNamed(arguments.Word());
    const int id = int(arguments.Integer());
    // The braces guarantee that X is read before Y; arguments in parentheses could be evaluated in
    // either order.
    const Vec2 position{arguments.Number(), arguments.Number()};
    driver.GetPhone().Touch(id, phase, position);
    return {};
}

Json PressBack(Driver& driver, Arguments&)
{
    driver.GetPhone().Press(Key::Back);
    return {};
}

Json PressKey(Driver& driver, Arguments& arguments)
{
    driver.GetPhone().Press(KeyNamed(arguments.Word()));
    return {};
}

const Command kTouch("touch down|move|up ID X Y", TouchScreen);
const Command kBack("back", PressBack);
const Command kKey("key NAME", PressKey);

}  // namespace
}  // namespace Quillo::Drive
