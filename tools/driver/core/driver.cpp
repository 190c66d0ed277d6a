/*
 * Do runs a line through Ask and then, in strict mode, fails it if the game logged an unannounced
 * error. Play writes an answer for each line that is not blank and goes on after a failure, while
 * Include writes none and throws at the first one. Both share the stack of running scripts, whose
 * last entry decides where files are looked for, and the flag with which Finish stops their loops.
 */
#include "driver/core/driver.h"

#include "engine/base/check.h"

#include <fstream>
#include <sstream>

namespace Quillo::Drive {
namespace {

constexpr size_t kDeepestInclude = 16;

bool IsBlank(std::string_view line) { return Arguments::Split(line).IsEmpty(); }

/// Keeps a script on the stack of running ones while it lives.
class Running {
public:
    Running(std::vector<std::filesystem::path>& scripts, const std::filesystem::path& file) : m_scripts(scripts)
    {
        m_scripts.push_back(file);
    }
    ~Running() { m_scripts.pop_back(); }

private:
    std::vector<std::filesystem::path>& m_scripts;
};

void Write(const Json& answer, std::ostream& answers)
{
    // Flushed: whoever drives the game waits for each answer before the next command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace

Json Driver::Do(std::string_view line)
{
    Json answer = Ask(Arguments::Split(line));
    RejectLoggedErrors();
    return answer;
}

Json Driver::Ask(Arguments command)
{
    // Play and Include catch only a CommandError, so these two kinds are turned into one;
    // otherwise they would end the whole run.
    try {
        Json answer = Command::Run(*this, std::move(command));
        // The size counts "ok", so a bare {"ok": true} leaves the previous answer in place for
        // later commands.
        if (answer.size() > 1)
            m_lastAnswer = answer;
        return answer;
    } catch (const std::logic_error& failure) {
        throw CommandError("{}", failure.what());
    } catch (const Json::exception& failure) {
        throw CommandError("{}", failure.what());
    }
}

bool Driver::Play(std::istream& script, std::ostream& answers, const std::filesystem::path& file)
{
    const Running running(m_scripts, file);
    bool passed = true;
    std::string line;
    // The flag is tested first, so nothing after the finishing line is read from the stream.
    for (int number = 1; !m_isFinished && std::getline(script, line); ++number) {
        if (!IsBlank(line))
            passed &= Answer(line, file.empty() ? "" : fmt::format("{}:{}", file.string(), number), answers);
    }
    if (m_isFinished)
        return passed;

    // Nobody asked for this last `quit`, so it is answered only if it fails.
    std::ostringstream answer;
    if (Answer("quit", file.string(), answer))
        return passed;
    answers << answer.str() << std::flush;
    return false;
}

void Driver::Include(const std::string& name)
{
    const std::filesystem::path file = ScriptFolder() / name;
    std::ifstream script(file);
    if (!script)
        throw CommandError("{}: cannot read this script", file.string());
    // The outermost script counts too: one that Play runs and that includes itself gets 15 levels
    // further before this fails.
    if (m_scripts.size() >= kDeepestInclude)
        throw CommandError("scripts include each other in a circle");

    const Running running(m_scripts, file);
    std::string line;
    for (int number = 1; !m_isFinished && std::getline(script, line); ++number) {
        // Each level puts its own place in front, so an error from a nested script reads like
        // "a:3: b:7: ...".
        try {
            if (!IsBlank(line))
                Do(line);
        } catch (const CommandError& error) {
            throw CommandError("{}:{}: {}", name, number, error.what());
        }
    }
}

void Driver::Finish()
{
    // Set before the check, so that the script stops even when an expected error is missing.
    m_isFinished = true;
    if (const std::vector<std::string> missing = m_log.MissingErrors(); !missing.empty())
        throw CommandError("the expected error \"{}\" was never logged", missing.front());
}

std::filesystem::path Driver::ScriptFolder() const { return m_scripts.empty() ? "" : m_scripts.back().parent_path(); }

void Driver::RejectLoggedErrors()
{
    // Taken even when strict is off, so that errors from a lenient command do not fail a later
    // one.
    const std::vector<std::string> errors = m_log.TakeUnexpectedErrors();
    if (m_phone.m_options.strict && !errors.empty())
        throw CommandError("the game logged an error: {}", errors.front());
}

bool Driver::Answer(std::string_view line, std::string_view place, std::ostream& answers)
{
    try {
        Write(Do(line), answers);
        return true;
    } catch (const CommandError& error) {
        Json answer = {{"ok", false}, {"error", error.what()}};
        if (!place.empty())
            answer["at"] = place;
        Write(answer, answers);
        return false;
    }
}

}  // namespace Quillo::Drive
