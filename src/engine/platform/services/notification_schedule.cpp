/*
 * Keeps channels and reminders in memory and mirrors them in one JSON file. The constructor loads
 * it and drops what is due; after that, each change rewrites the whole file through Save.
 */
#include "engine/platform/services/notification_schedule.h"

#include "engine/base/log.h"
#include "engine/platform/services/clock.h"
#include "engine/platform/storage/files.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Quillo {

// The member names are the keys in the file, and reading throws when one is absent. Renaming a
// member therefore makes existing files unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, importance, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, title, text, fireTime, smallIcon, largeIcon, channel)

NotificationSchedule::NotificationSchedule(Files& files, const Clock& clock) : m_files(files)
{
    Load();
    std::erase_if(m_pending, [&](const auto& entry) { return entry.second.fireTime <= clock.UtcSeconds(); });
}

std::optional<NotificationChannel> NotificationSchedule::FindChannel(std::string_view id) const
{
    const auto found = std::ranges::find(m_channels, id, &NotificationChannel::id);
    return found == m_channels.end() ? std::nullopt : std::optional(*found);
}

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel)
{
    // A channel registered again replaces the one with the same id.
    std::erase_if(m_channels, [&](const NotificationChannel& other) { return other.id == channel.id; });
    m_channels.push_back(channel);
    Save();
}

int NotificationSchedule::Schedule(const Notification& notification)
{
    // Ids run from 1 to the largest int and then start again at 1. Taking the remainder before
    // adding keeps the sum from overflowing.
    m_lastId = m_lastId % std::numeric_limits<int>::max() + 1;
    m_pending[m_lastId] = notification;
    Save();
    return m_lastId;
}

void NotificationSchedule::Cancel(int id)
{
    if (m_pending.erase(id) > 0)
        Save();
}

void NotificationSchedule::Load()
{
    const FileContent file = m_files.Read(kFileName);
    // No file means nothing was saved yet, which deserves no warning.
    if (file.status == FileContent::Status::Absent)
        return;
    try {
        const auto json = nlohmann::json::parse(file.bytes);
        json.at("lastId").get_to(m_lastId);
        json.at("channels").get_to(m_channels);
        json.at("pending").get_to(m_pending);
    } catch (const nlohmann::json::exception&) {
        Log::Warning("{} cannot be read; its reminders are dropped", kFileName);
    }
}

void NotificationSchedule::Save()
{
    const nlohmann::json json = {{"lastId", m_lastId}, {"channels", m_channels}, {"pending", m_pending}};
    // Replaces invalid UTF-8 in a text, where the default handler would throw.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // A failed write is only logged; the schedule in memory stays as changed.
    if (const FileResult result = m_files.Write(kFileName, text); !result)
        Log::Warning("{}", result.error);
}

}  // namespace Quillo
