/*
 * Plans the game's reminders and passes them to the device, or queues them while it cannot take
 * them. The state lives in g_planner rather than in the component, which just starts the set-up.
 * Requests go through Schedule(), which drops late ones and then asks CanSchedule(). The queue is
 * emptied when InitCR() has made the device ready and when the player turns notifications on.
 */
#include "game/core/notifications/local_notification_manager.h"

#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/notifications/local_notification_system.h"
#include "game/core/save/game_datas.h"

#include <set>

namespace Quillo {
namespace {

using namespace std::chrono_literals;

struct Reminder {
    const char* ID;
    std::chrono::seconds delay;
    const char* title;
    const char* text;
};

constexpr Reminder kH4{"H4Notif", 4h, "🔪 Keep up the hustle! 🔪",
                       "Your rivals make you an offer you can't refuse! 🎁💣"};
constexpr Reminder kD2{"D2Notif", 48h, "💸 Here comes the money 💸", "Let's go get those dollars! 💰"};
constexpr Reminder kD4{"D4Notif", 96h, "🎩 The city needs its new Boss 🎩",
                       "Your rivals are on your turf, what are you going to do about it? 🏙️"};
constexpr Reminder kWarehouse{"WarehouseNotif", 24h, "💵 Your warehouses are full! 💵",
                              "Millions of dollars are waiting for you!! 🤑"};

struct Planner {
    bool m_isInit = false;
    /// There from the start, so that the ids of an earlier run can be cancelled before it is ready.
    AndroidLocalNotificationSystem m_localNotificationSystem;
    std::vector<LocalNotification> m_queuedNotifications;  ///< Last in, first out.
    std::optional<std::string> m_openFromNotifID;          ///< Nothing until it has been asked for.
    // Holds the addresses of the constants above, so a reminder must be passed by reference and
    // never as a copy.
    std::set<const Reminder*> m_planned;
};

ClassWide<Planner> g_planner;

ALocalNotificationSystem& Device() { return g_planner->m_localNotificationSystem; }

bool CanSchedule()
{
    return g_planner->m_isInit && ApplicationManager::Datas().enableNotifications() && Device().AuthorizationGranted();
}

void Schedule(LocalNotification notification)
{
    // Queued requests come through here again, so one whose time passed while it waited is dropped
    // on release.
    if (notification.scheduledTime < ApplicationManager::DeviceTime())
        return;
    if (CanSchedule())
        Device().ScheduleNotification(notification);
    else
        g_planner->m_queuedNotifications.push_back(std::move(notification));
}

void RegisterQueuedNotification()
{
    std::vector<LocalNotification>& queue = g_planner->m_queuedNotifications;
    // CanSchedule() has to be asked in each round: when it is false, Schedule() puts the request
    // back in the queue and the loop would not end.
    while (CanSchedule() && !queue.empty()) {
        LocalNotification newest = std::move(queue.back());
        queue.pop_back();
        Schedule(std::move(newest));
    }
}

void Prepare(const Reminder& reminder)
{
    // The insertion succeeds just the first time, until Cancel() erases the entry. A reminder that
    // goes to the queue counts as planned too. Its delay runs from this moment, not from its
    // release: H4Notif queued at second 1000 stays due at second 15400.
    if (g_planner->m_planned.insert(&reminder).second)
        Schedule({reminder.ID,
                  reminder.title,
                  {},
                  reminder.text,
                  ApplicationManager::DeviceTime() + reminder.delay.count()});
}

void Cancel(const Reminder& reminder)
{
    g_planner->m_planned.erase(&reminder);
    Device().CancelNotification(reminder.ID);
}

}  // namespace

void LocalNotificationManager::ScheduleNotification(std::string ID, std::string title, std::string_view /*subtitle*/,
                                                    std::string content, int64_t time)
{
    Schedule({std::move(ID), std::move(title), {}, std::move(content), time});
}

void LocalNotificationManager::CancelNotification(const std::string& ID) { Device().CancelNotification(ID); }

void LocalNotificationManager::PrepareConnectNotif()
{
    PrepareH4Notif();
    PrepareD2Notif();
    PrepareD4Notif();
}

void LocalNotificationManager::PrepareH4Notif() { Prepare(kH4); }
void LocalNotificationManager::PrepareD2Notif() { Prepare(kD2); }
void LocalNotificationManager::PrepareD4Notif() { Prepare(kD4); }
void LocalNotificationManager::PrepareWarehouseNotif() { Prepare(kWarehouse); }

void LocalNotificationManager::CancelH4Notif() { Cancel(kH4); }
void LocalNotificationManager::CancelD2Notif() { Cancel(kD2); }
void LocalNotificationManager::CancelD4Notif() { Cancel(kD4); }
void LocalNotificationManager::CancelWarehouseNotif() { Cancel(kWarehouse); }

void LocalNotificationManager::OnNotificationSettingChanged()
{
    GameDatas& datas = ApplicationManager::Datas();
    if (datas.enableNotifications()) {
        // Covers a player who had notifications off and now turns them on; what was queued
        // meanwhile goes out if the device is ready.
        CheckWasOpenFromNotification();
        RegisterQueuedNotification();
        return;
    }
    // Each cancellation removes its entry from the saved ids, which is what ends the loop. The ID
    // is copied first because the entry it is read from disappears during the call.
    while (!datas.localNotifications().empty())
        CancelNotification(std::string(datas.localNotifications().begin()->first));
}

const std::string& LocalNotificationManager::CheckWasOpenFromNotification()
{
    // An empty answer also fills the optional, so the device is asked once a run.
    if (!g_planner->m_openFromNotifID)
        g_planner->m_openFromNotifID = Device().CheckWasOpenFromNotification();
    return *g_planner->m_openFromNotifID;
}

void LocalNotificationManager::OnStart()
{
    // Init() reads the channel id from the config, so the routine starts from the config's
    // callback.
    if (ApplicationManager::IsInitialized())
        ApplicationManager::Config().WhenInitialized({this, [this] { StartRoutine(InitCR()); }});
}

Routine LocalNotificationManager::InitCR()
{
    co_await Device().Init();
    // Must follow Init(), since from here on requests reach the device directly. The queue is
    // emptied before the launch reminders are planned; if the routine runs again in a later scene,
    // m_planned keeps those from being planned twice.
    g_planner->m_isInit = true;
    CheckWasOpenFromNotification();
    RegisterQueuedNotification();
    PrepareConnectNotif();
}

}  // namespace Quillo
