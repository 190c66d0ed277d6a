/*
 * Reads what the screen shows and taps controls by name or label. ReadScreen lists the texts and
 * controls and merges in the report on the boards, while both tap commands go through PlaceOf to
 * find a centre that a finger would hit. The controls are read afresh for each command, so no
 * place is kept from one to the next.
 */
#include "driver/core/boards.h"
#include "driver/core/driver.h"
#include "engine/canvas/canvases.h"
#include "engine/scene/object.h"

namespace Quillo::Drive {
namespace {

using Canvases::VisibleControl;

// Asks what a touch at the centre would reach, so a control hidden only at its edges does not
// count as covered.
bool IsCovered(const VisibleControl& button) { return Canvases::ControlAt(button.rect.Center()) != button.control; }

Json ToJson(const VisibleControl& button)
{
    return {{"name", button.name},
            {"label", button.label},
            {"rect", Drive::ToJson(button.rect)},
            {"enabled", button.isEnabled},
            {"covered", IsCovered(button)}};
}

Json ReadScreen(Driver& driver, Arguments&)
{
    driver.GetPhone().Host();
    Json screen = {{"texts", Json::array()}, {"buttons", Json::array()}};
    for (const Canvases::VisibleText& text : Canvases::VisibleTexts())
        screen["texts"].push_back(text.text);
    for (const VisibleControl& button : Canvases::VisibleControls())
        screen["buttons"].push_back(ToJson(button));
    // The keys of this report differ from the two above, so the merge overwrites neither.
    screen.update(DescribeBoards());
    return screen;
}

/// Of several controls with that name or label, the first that a finger can reach.
Vec2 PlaceOf(const std::string& name)
{
    std::vector<VisibleControl> buttons = Canvases::VisibleControls();
    std::erase_if(buttons, [&](const VisibleControl& button) { return button.name != name && button.label != name; });
    if (buttons.empty())
        throw CommandError("no control \"{}\" is visible", name);
    if (const auto free = std::ranges::find_if_not(buttons, IsCovered); free != buttons.end())
        return free->rect.Center();
    // Every match is covered here, and the message speaks of the first one only.
    const Object* cover = Canvases::HitTest(buttons.front().rect.Center());
    throw CommandError("\"{}\" is {}", name, cover ? "covered by " + cover->Path() : "not taking touches");
}

Json Tap(Driver& driver, Arguments& arguments)
{
    Phone& phone = driver.GetPhone();
    phone.Host();
    phone.Tap(PlaceOf(arguments.Phrase()));
    return {};
}

/// As a player answers a question that may not have come up: taps the control if one with that name or label shows.
Json TapIfShown(Driver& driver, Arguments& arguments)
{
    driver.GetPhone().Host();
    const std::string name = arguments.Phrase();
    // The same test as in PlaceOf. A control that shows but is covered therefore fails the command
    // instead of answering false.
    const bool shown = std::ranges::any_of(Canvases::VisibleControls(), [&](const VisibleControl& button) {
        return button.name == name || button.label == name;
    });
    if (shown)
        driver.GetPhone().Tap(PlaceOf(name));
    return {{"tapped", shown}};
}

const Command kScreen("screen", ReadScreen);
const Command kTap("tap NAME", Tap);
const Command kTapIfShown("tap-if-shown NAME", TapIfShown);

}  // namespace
}  // namespace Quillo::Drive
