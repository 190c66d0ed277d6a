#pragma once

#include "driver/core/command.h"
#include "driver/core/log_watch.h"
#include "driver/core/phone.h"

#include <iosfwd>
#include <map>

namespace Quillo::Drive {

/// Plays the game by commands; docs/driver.md lists them. There is one at a time. A test uses it like this:
///
///     Driver driver({.scene = "gallery"});
///     driver.Do("tap Play");
///     EXPECT_EQ(driver.Do("screen")["texts"].size(), 3);
class Driver {
public:
    /// What `remember` has kept, by name.
    std::map<std::string, Json> m_remembered;

    explicit Driver(Options options = {}) : m_phone(std::move(options)) {}

    /// Runs one command and returns its answer. Throws a CommandError if it fails.
    Json Do(std::string_view line);

    /// Runs a script to its `quit`, and writes one line of JSON for each command. False if any failed. `file` names
    /// the script in messages, and is where it looks for other files.
    bool Play(std::istream& script, std::ostream& answers, const std::filesystem::path& file = {});

    /// Runs another script as a single command: it stops at its first failure.
    void Include(const std::string& name);

    /// No further command of the script is run.
    void Finish();

    Phone& GetPhone() { return m_phone; }
    LogWatch& GetLog() { return m_log; }
    /// The folder of the script that is running.
    std::filesystem::path ScriptFolder() const;

    /// The latest answer that held more than "ok".
    const Json& LastAnswer() const { return m_lastAnswer; }
    /// For a command that runs another.
    Json Ask(Arguments command);

private:
    void RejectLoggedErrors();
    bool Answer(std::string_view line, std::string_view place, std::ostream& answers);

    LogWatch m_log;
    Phone m_phone;
    std::vector<std::filesystem::path> m_scripts;  ///< The running one last.
    Json m_lastAnswer;
    bool m_isFinished = false;
};

}  // namespace Quillo::Drive
