#pragma once

#include "engine/platform/services/notifications.h"

#include <map>
#include <vector>

namespace Quillo {

class Clock;
class Files;

/// Stands in for a phone's notification service with a schedule in the data folder. What has fallen due is dropped
/// at the next launch.
class NotificationSchedule : public Notifications {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    NotificationSchedule(Files& files, const Clock& clock);

    std::optional<NotificationChannel> FindChannel(std::string_view id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;

    /// By id.
    const std::map<int, Notification>& Pending() const { return m_pending; }

private:
    void Load();
    void Save();

    Files& m_files;
    std::vector<NotificationChannel> m_channels;
    std::map<int, Notification> m_pending;
    int m_lastId = 0;
};

}  // namespace Quillo
