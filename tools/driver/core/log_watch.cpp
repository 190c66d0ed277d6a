/*
 * Each log entry is kept, and an error is also compared with the announced texts: a match marks
 * them as met, and without one the error is stored as unexpected and printed at once.
 */
#include "driver/core/log_watch.h"

namespace Quillo::Drive {

std::vector<std::string> LogWatch::MissingErrors() const
{
    std::vector<std::string> missing;
    for (const Expectation& expectation : m_expectations) {
        if (!expectation.isMet)
            missing.push_back(expectation.text);
    }
    return missing;
}

void LogWatch::Receive(const Log::Entry& entry)
{
    m_entries.push_back(entry);
    if (entry.level != Log::Level::Error || MeetExpectations(entry.text))
        return;
    m_unexpectedErrors.push_back(entry.text);
    fmt::print(stderr, "error: {}\n", entry.text);
}

bool LogWatch::MeetExpectations(const std::string& error)
{
    bool isExpected = false;
    // The loop runs on after a match, so one error can meet several expectations.
    for (Expectation& expectation : m_expectations) {
        if (error.find(expectation.text) != error.npos)
            isExpected = expectation.isMet = true;
    }
    return isExpected;
}

}  // namespace Quillo::Drive
