#pragma once

#include "engine/platform/desktop/desktop_services.h"
#include "engine/platform/desktop/journal_analytics.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/life_cycle.h"
#include "engine/platform/services/notification_schedule.h"
#include "engine/platform/services/rating_prompt.h"
#include "engine/platform/services/stand_in_video.h"
#include "engine/platform/storage/disk_files.h"
#include "engine/platform/storage/folder_lock.h"
#include "engine/platform/storage/settings_store.h"
#include "engine/platform/storage/write_behind.h"

namespace Quillo {

/// The named folder in the user's XDG data folder.
std::filesystem::path UserDataFolder(std::string_view name);

/// A Linux desktop playing the part of a phone, and the current platform while it lives. It opens no connection.
struct DesktopPlatform {
    std::filesystem::path dataFolder;

    FolderLock lock{dataFolder};
    DiskFiles disk{dataFolder};
    WriteBehind files{disk};
    SettingsStore settings{files};
    SystemClock clock;
    LifeCycle lifeCycle;
    DesktopDevice device;
    StandInVideo video;
    JournalAnalytics designAnalytics{files, clock, "analytics/design.jsonl"};
    JournalAnalytics customAnalytics{files, clock, "analytics/custom.jsonl"};
    JournalAnalytics social{files, clock, "analytics/social.jsonl"};
    NotificationSchedule notifications{files, clock};
    RumbleHaptics haptics;
    RatingPrompt rating{settings, clock, device};

    CurrentPlatform platform{{files, settings, clock, lifeCycle, device, video, designAnalytics, customAnalytics,
                              social, notifications, haptics, rating}};
};

}  // namespace Quillo
