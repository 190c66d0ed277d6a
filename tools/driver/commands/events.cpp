/*
 * Answers `events` with the records gathered by the platform's twins, the phone and the log, and
 * empties those lists, so that a record is reported once. Drain takes each list and turns its
 * records into JSON through the ToJson overloads, which stand above it so that the template finds
 * them.
 */
#include "driver/core/driver.h"

namespace Quillo::Drive {
namespace {

// A parameter without a value is reported as null rather than left out.
Json ToJson(std::monostate) { return nullptr; }
Json ToJson(const auto& value) { return value; }

Json ToJson(const AnalyticsEvent& event)
{
    Json parameters = Json::object();
    for (const auto& [key, value] : event.parameters)
        parameters[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    return {{"name", event.name}, {"parameters", parameters}};
}

// The names must stand in the order of the enumerators, whose values index them.
Json ToJson(HapticType type) { return kHapticTypeNames.at(size_t(type)); }

Json ToJson(const Notification& notification)
{
    return {{"title", notification.title},
            {"text", notification.text},
            {"fireTime", notification.fireTime},
            {"channel", notification.channel}};
}

Json ToJson(const Log::Entry& entry) { return {{"level", Log::NameOf(entry.level)}, {"text", entry.text}}; }

template <class T>
Json Drain(std::vector<T>& records)
{
    Json list = Json::array();
    // The exchange leaves the source list empty before the first record is converted.
    for (const T& record : std::exchange(records, {}))
        list.push_back(ToJson(record));
    return list;
}

Json Events(Driver& driver, Arguments&)
{
    TwinPlatform& twins = driver.GetPhone().Twins();
    // Needs a name of its own because Drain takes a reference that it can empty.
    std::vector<Log::Entry> log = driver.GetLog().TakeEntries();
    return {{"analytics", Drain(twins.designAnalytics.m_events)},
            {"haptics", Drain(twins.haptics.m_felt)},
            {"notifications", Drain(twins.notifications.m_scheduled)},
            {"videos", Drain(twins.video.m_placements)},
            {"addresses", Drain(twins.device.m_openedAddresses)},
            {"sounds", Drain(driver.GetPhone().m_sounds)},
            {"log", Drain(log)}};
}

const Command kEvents("events", Events);

}  // namespace
}  // namespace Quillo::Drive
