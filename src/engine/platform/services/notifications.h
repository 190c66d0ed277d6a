#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillo {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;  ///< 0 (never shown) to 4 (urgent).
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    int64_t fireTime = 0;  ///< Seconds since 1970-01-01 UTC.
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;  ///< The id of a registered channel.
};

/// Reminders that the device shows while the game is not running. Channels and ids outlast the run.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual std::optional<NotificationChannel> FindChannel(std::string_view id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Returns the id that cancels it.
    virtual int Schedule(const Notification& notification) = 0;

    /// Harmless for an id that has fired or never was.
    virtual void Cancel(int id) = 0;
};

}  // namespace Quillo
