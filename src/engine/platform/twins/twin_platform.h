#pragma once

#include "engine/platform/platform.h"
#include "engine/platform/services/life_cycle.h"
#include "engine/platform/services/rating_prompt.h"
#include "engine/platform/storage/settings_store.h"
#include "engine/platform/twins/memory_files.h"
#include "engine/platform/twins/twins.h"

namespace Quillo {

/// The platform of one launch, made of twins, and current while it lives. The files and the clock are lent to it,
/// since they outlast a launch.
///
///     MemoryFiles files;
///     TwinClock clock;
///     TwinPlatform twins{files, clock};
struct TwinPlatform {
    Files& files;
    TwinClock& clock;

    SettingsStore settings{files};
    LifeCycle lifeCycle;
    TwinDevice device;
    TwinVideo video;
    TwinAnalytics designAnalytics;
    TwinAnalytics customAnalytics;
    TwinAnalytics social;
    TwinNotifications notifications{files, clock};
    TwinHaptics haptics;
    RatingPrompt rating{settings, clock, device};

    CurrentPlatform platform{{files, settings, clock, lifeCycle, device, video, designAnalytics, customAnalytics,
                              social, notifications, haptics, rating}};
};

}  // namespace Quillo
