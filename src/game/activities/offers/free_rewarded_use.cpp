/*
 * Keeps the free claims as a saved list of names, where absence means that the free use is still
 * there.
 */
#include "game/activities/offers/free_rewarded_use.h"

#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"

namespace Quillo::FreeRewardedUse {

bool IsAvailable(const std::string& name) { return !ApplicationManager::Datas().freeRVSaves.Contains(name); }

void Spend(const std::string& name)
{
    AnalyticsManager::SendEvent("Fake_RV", {{"RV_Name", name}});
    auto& spent = ApplicationManager::Datas().freeRVSaves;
    // Only the list entry is guarded against duplicates; the event above is sent on each call.
    if (!spent.Contains(name))
        spent.Add(name);
}

}  // namespace Quillo::FreeRewardedUse
