#pragma once

#include "game/core/containers/singleton.h"

namespace Quillo {

/// Plans the reminders, each at most once a run. Requests wait in a queue while the device is not ready or the
/// player has switched them off, and outlast this component.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    /// `time` is seconds since 1970-01-01 UTC; one in the past is dropped.
    static void ScheduleNotification(std::string ID, std::string title, std::string_view subtitle, std::string content,
                                     int64_t time);
    static void CancelNotification(const std::string& ID);

    /// The three that follow every launch.
    static void PrepareConnectNotif();
    static void PrepareH4Notif();
    static void PrepareD2Notif();
    static void PrepareD4Notif();
    static void PrepareWarehouseNotif();

    /// Each also allows its reminder to be planned again.
    static void CancelH4Notif();
    static void CancelD2Notif();
    static void CancelD4Notif();
    static void CancelWarehouseNotif();

    static void OnNotificationSettingChanged();
    /// The ID of the reminder that opened the game, if one did.
    static const std::string& CheckWasOpenFromNotification();

private:
    void OnStart() override;
    Routine InitCR();
};

}  // namespace Quillo
