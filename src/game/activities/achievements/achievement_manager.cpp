/*
 * Builds lookups from currency or collectible type to tiers, which AchievementStats searches for
 * claimable rewards. The general achievements stay in their list, where their slot finds them.
 */
#include "game/activities/achievements/achievement_manager.h"

#include "engine/base/log.h"
#include "game/core/save/game_datas.h"

namespace Quillo {
namespace {

void IndexTiers(const auto& entries, auto& tiersByType)
{
    for (const auto& [type, achievement] : entries) {
        // The first entry for a type keeps its place; a later one is only logged.
        if (!tiersByType.Add(type, achievement.achievementsTier))
            Log::Error("The achievement \"{}\" is the second one for {}", achievement.name, NameOf(type));
    }
}

}  // namespace

void AchievementManager::OnStart() { GameDatas::WhenInitialized({this, &AchievementManager::Init}); }

void AchievementManager::Init()
{
    IndexTiers(achievementSetInfo.currencyGainedAchievements, currencyGainedAchievementDictionary);
    IndexTiers(achievementSetInfo.currencySpentAchievements, currencySpentAchievementDictionary);
    IndexTiers(achievementSetInfo.collectibleAchievements, collectibleAchievementDictionary);
}

}  // namespace Quillo
