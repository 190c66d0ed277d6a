#pragma once

#include "engine/platform/services/notifications.h"
#include "engine/scene/routine.h"

namespace Quillo {

struct LocalNotification {
    std::string ID;  ///< A later one with the same ID replaces it.
    std::string title;
    std::string iosSubTitle;
    std::string content;
    int64_t scheduledTime = 0;  ///< Seconds since 1970-01-01 UTC.
};

/// What the reminders need of a device.
class ALocalNotificationSystem {
public:
    virtual ~ALocalNotificationSystem() = default;

    /// Ends when the system is ready.
    virtual Routine Init() = 0;
    virtual bool AuthorizationGranted() const { return true; }
    virtual void ScheduleNotification(const LocalNotification& notification) = 0;
    /// The base forgets the saved id.
    virtual void CancelNotification(const std::string& ID);
    /// The ID of the reminder that opened the game, if one did.
    virtual std::string CheckWasOpenFromNotification() const { return {}; }
};

/// For a service with channels and numbered notifications. The numbers are saved, so that a later run can cancel.
class AndroidLocalNotificationSystem final : public ALocalNotificationSystem {
public:
    Routine Init() override;
    void ScheduleNotification(const LocalNotification& notification) override;
    void CancelNotification(const std::string& ID) override;

private:
    NotificationChannel m_notificationChannel;
};

}  // namespace Quillo
