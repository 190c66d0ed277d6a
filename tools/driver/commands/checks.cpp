/*
 * Commands that run another command and judge, await or keep its answer, with a few that steer the
 * script and the log. A check that does not hold throws CommandError; one that holds returns an
 * empty Json. What Remember stores in the driver is handed to each later Expectation.
 */
#include "driver/core/driver.h"
#include "driver/core/expectation.h"

namespace Quillo::Drive {
namespace {

Json Expect(Driver& driver, Arguments& arguments)
{
    // Must come before the Expectation, which reads what is left: in `expect status /running true`
    // the command is `status` and the rest is `/running true`.
    const Arguments command = arguments.Before('/');
    const Expectation expectation(arguments, driver.m_remembered);
    if (const std::optional<std::string> complaint = expectation.Complaint(driver.Ask(command)))
        throw CommandError("{}", *complaint);
    return {};
}

Json Until(Driver& driver, Arguments& arguments)
{
    const double limit = arguments.Seconds();
    const Arguments command = arguments.Before('/');
    const Expectation expectation(arguments, driver.m_remembered);
    std::optional<std::string> complaint;
    // Asks the command anew at each check. The assignment keeps the latest complaint, so that
    // after a timeout the message can tell what was still wrong.
    if (!driver.GetPhone().WaitUntil(limit, [&] { return !(complaint = expectation.Complaint(driver.Ask(command))); }))
        throw CommandError("after {} s: {}", limit, *complaint);
    return {};
}

Json Remember(Driver& driver, Arguments& arguments)
{
    // The reading order matters: `remember cash saved /held/Soft` gives the name, then the
    // command, then the pointer.
    const std::string name = arguments.Word();
    const Json answer = driver.Ask(arguments.Before('/'));
    const std::string pointer = arguments.Word();
    const Json* value = FindAt(answer, pointer);
    if (!value)
        throw CommandError("there is no {} to remember", pointer);
    driver.m_remembered[name] = *value;
    return {};
}

Json Last(Driver& driver, Arguments&) { return driver.LastAnswer(); }

Json Fails(Driver& driver, Arguments& arguments)
{
    const std::string reason = arguments.Word();
    const std::string command = arguments.Rest();
    try {
        driver.Ask(Arguments::Split(command));
    } catch (const CommandError& error) {
        // The reason may be any part of the message. Exceptions other than CommandError are not
        // caught and pass through.
        if (std::string_view(error.what()).find(reason) == std::string_view::npos)
            throw CommandError("'{}' failed for another reason: {}", command, error.what());
        return {};
    }
    // Stands outside the try block, so that this error is not itself taken for the expected
    // failure.
    throw CommandError("'{}' did not fail", command);
}

Json ExpectError(Driver& driver, Arguments& arguments)
{
    driver.GetLog().ExpectError(arguments.Phrase());
    return {};
}

Json Include(Driver& driver, Arguments& arguments)
{
    driver.Include(arguments.Word());
    return {};
}

const Command kExpect("expect COMMAND POINTER [size] [RELATION] VALUE", Expect);
const Command kUntil("until SECONDS COMMAND POINTER [size] [RELATION] VALUE", Until);
const Command kRemember("remember NAME COMMAND POINTER", Remember);
const Command kLast("last", Last);
const Command kFails("fails REASON COMMAND", Fails);
const Command kExpectError("expect-error TEXT", ExpectError);
const Command kInclude("include SCRIPT", Include);

}  // namespace
}  // namespace Quillo::Drive
