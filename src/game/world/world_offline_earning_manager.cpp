/*
 * Notes the device time whenever a world is left and measures an absence as the present time minus
 * that note.
 */
#include "game/world/world_offline_earning_manager.h"

#include "game/core/app/application_manager.h"

namespace Quillo::WorldOfflineEarningManager {
namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

/// Of the worlds that have been left in this run.
ClassWide<Dictionary<int, sys_seconds>> s_lastQuitTime;

}  // namespace

sys_seconds GetCurrentDateTime()
{
    return ApplicationManager::ConvertTimeStampToDateTime(ApplicationManager::DeviceTime());
}

seconds GetOfflineLearningForWorld(int worldIndex)
{
    if (worldIndex < 0)
        return {};
    // The clock may have been set back since: left at 1000 and read at 940 gives 0, not -60.
    const sys_seconds* left = s_lastQuitTime->Find(worldIndex);
    return left ? std::max(GetCurrentDateTime() - *left, seconds())
                : seconds(*ApplicationManager::timeSinceLastAppQuit);
}

void OnQuitWorld(int worldIndex) { (*s_lastQuitTime)[worldIndex] = GetCurrentDateTime(); }

}  // namespace Quillo::WorldOfflineEarningManager
