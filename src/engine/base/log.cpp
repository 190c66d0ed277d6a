/*
 * Sends each log entry to the innermost living sink, or to standard error if there is none. Sinks
 * form a chain through m_outer.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace Quillo::Log {
namespace {

ScopedSink* g_sink = nullptr;

}  // namespace

ScopedSink::ScopedSink(std::function<void(const Entry&)> receive)
    : m_receive(std::move(receive)), m_outer(std::exchange(g_sink, this))
{
}

ScopedSink::~ScopedSink() { g_sink = m_outer; }

const char* NameOf(Level level)
{
    switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: break;
    }
    return "error";
}

void Write(Level level, std::string text)
{
    // Without a sink, Info entries are dropped. A receiver that logs comes straight back to
    // itself, as its sink is still installed.
    if (g_sink)
        g_sink->m_receive({level, std::move(text)});
    else if (level != Level::Info)
        std::fprintf(stderr, "%s: %s\n", NameOf(level), text.c_str());
}

}  // namespace Quillo::Log
