/*
 * Connects reminder IDs to the numbers the platform gives its notifications. Scheduling stores the
 * number under the ID in the saved game data, and cancelling looks it up there. Init() must run
 * before scheduling, as it fills in the channel that each notification names.
 */
#include "game/core/notifications/local_notification_system.h"

#include "engine/platform/platform.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"

namespace Quillo {
namespace {

LocalNotifications& SavedIds() { return ApplicationManager::Datas().localNotifications(); }

}  // namespace

void ALocalNotificationSystem::CancelNotification(const std::string& ID) { SavedIds().Remove(ID); }

Routine AndroidLocalNotificationSystem::Init()
{
    const std::string id = ApplicationManager::Config().application.notificationChannelID;
    const std::optional<NotificationChannel> known = Platform::Current().notifications.FindChannel(id);
    m_notificationChannel = known.value_or(
        NotificationChannel{.id = id, .name = std::string(kProductName), .description = "Generic notifications"});
    // A channel the platform already knows is used as it was found and not registered again.
    if (!known)
        Platform::Current().notifications.RegisterChannel(m_notificationChannel);
    co_await NextFrame();
}

void AndroidLocalNotificationSystem::ScheduleNotification(const LocalNotification& notification)
{
    // The earlier number has to be cancelled before it is overwritten; otherwise that notification
    // would still fire and could no longer be reached.
    CancelNotification(notification.ID);
    SavedIds()[notification.ID] = Platform::Current().notifications.Schedule({
        .title = notification.title,
        .text = notification.content,
        .fireTime = notification.scheduledTime,
        .smallIcon = "vorna_small_icon",
        .largeIcon = "vorna_large_icon",
        .channel = m_notificationChannel.id,
    });
}

void AndroidLocalNotificationSystem::CancelNotification(const std::string& ID)
{
    if (const int* platformId = SavedIds().Find(ID))
        Platform::Current().notifications.Cancel(*platformId);
    // Comes last, because it erases the number that the platform call needs.
    ALocalNotificationSystem::CancelNotification(ID);
}

}  // namespace Quillo
