#pragma once

#include "game/activities/achievements/achievement_set_info.h"
#include "game/core/containers/singleton.h"

namespace Quillo {

/// Holds the achievements of the scene, and their tiers by what they count.
class AchievementManager : public Singleton<AchievementManager> {
public:
    using CurrenciesAchievement = Dictionary<Currency::Type, std::vector<AchievementTier>>;
    using CollectibleAchievement = Dictionary<CollectibleType, std::vector<AchievementTier>>;

    AchievementSetInfo achievementSetInfo;

    // Filled once the saved state is ready.
    CurrenciesAchievement currencyGainedAchievementDictionary;
    CurrenciesAchievement currencySpentAchievementDictionary;
    CollectibleAchievement collectibleAchievementDictionary;

private:
    void OnStart() override;
    void Init();
};

}  // namespace Quillo
