/*
 * Appends each event to a file as a line of JSON, and renames the file once the next line would
 * take it past the limit. The size is read from the file only at construction and counted in
 * memory from then on, so nothing else may write to it meanwhile.
 */
#include "engine/platform/desktop/journal_analytics.h"

#include "engine/platform/services/clock.h"
#include "engine/platform/storage/files.h"

#include <nlohmann/json.hpp>

namespace Quillo {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(std::monostate) { return nullptr; }
Json ToJson(const auto& value) { return value; }

std::string LineOf(const AnalyticsEvent& event, int64_t time)
{
    Json parameters = Json::object();
    for (const auto& [key, value] : event.parameters)
        parameters[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    const Json line = {{"time", time}, {"name", event.name}, {"parameters", parameters}};
    // Invalid UTF-8 is replaced, where dump() would throw by default. Line breaks inside strings
    // are escaped, so an event stays on one line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

JournalAnalytics::JournalAnalytics(Files& files, const Clock& clock, std::string fileName)
    : m_files(files), m_clock(clock), m_fileName(std::move(fileName)), m_size(files.Read(m_fileName).bytes.size())
{
}

// An event that cannot be stored is dropped without a word, as a service that is out of reach would drop it.
void JournalAnalytics::Deliver(const AnalyticsEvent& event)
{
    const std::string line = LineOf(event, m_clock.UtcSeconds());
    if (m_size + line.size() > kSizeLimit) {
        // After a failed rename m_size is unchanged, so the next event tries again.
        if (m_files.Exists(m_fileName) && !m_files.Rename(m_fileName, m_fileName + ".old"))
            return;
        m_size = 0;
    }
    if (m_files.Append(m_fileName, line))
        m_size += line.size();
}

}  // namespace Quillo
