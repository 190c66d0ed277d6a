/*
 * Formats messages and passes them to Write, which hands them to the current sink. Sinks nest: a
 * new one hides the one before it and puts it back when destroyed, so they must end in reverse
 * order of creation.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace Quillo::Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
};

/// Receives the log for as long as it lives. Without one, warnings and errors go to standard error.
class ScopedSink {
public:
    explicit ScopedSink(std::function<void(const Entry&)> receive);
    ~ScopedSink();
    // The global chain holds this object's address, so a sink must stay where it was built.
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    friend void Write(Level level, std::string text);

    std::function<void(const Entry&)> m_receive;
    ScopedSink* m_outer;
};

const char* NameOf(Level level);
void Write(Level level, std::string text);

// Formatting happens even if the entry is then dropped. Pass ready-made text as an argument to
// "{}", since braces in the format have a meaning.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Quillo::Log
