#pragma once

#include "engine/base/log.h"

#include <utility>
#include <vector>

namespace Quillo::Drive {

/// Collects the log, and tells the errors that a script has announced from those that it has not.
class LogWatch {
public:
    /// From now on errors that hold this text are expected, and at least one must come.
    void ExpectError(std::string text) { m_expectations.push_back({std::move(text)}); }

    /// Each since its last call.
    std::vector<Log::Entry> TakeEntries() { return std::exchange(m_entries, {}); }
    std::vector<std::string> TakeUnexpectedErrors() { return std::exchange(m_unexpectedErrors, {}); }

    std::vector<std::string> MissingErrors() const;

private:
    struct Expectation {
        std::string text;
        bool isMet = false;
    };

    void Receive(const Log::Entry& entry);
    bool MeetExpectations(const std::string& error);

    std::vector<Log::Entry> m_entries;
    std::vector<Expectation> m_expectations;
    std::vector<std::string> m_unexpectedErrors;
    Log::ScopedSink m_sink{[this](const Log::Entry& entry) { Receive(entry); }};
};

}  // namespace Quillo::Drive
