#pragma once

#include "game/activities/achievements/collectible_type.h"
#include "game/core/config/icon.h"
#include "game/world/currency/currency.h"

namespace Quillo {

struct AchievementTier {
    /// Only cash pays anything.
    enum class RewardType { Soft, Hard, UnlockableContent };

    uint64_t threshold = 0;
    RewardType rewardType = RewardType::Soft;
    float rewardAmount = 0;
};

struct Achievements {
    std::string name;
    Icon icon;
    int worldIndex = -1;                            ///< The world whose list shows it; -1 for all.
    std::vector<AchievementTier> achievementsTier;  ///< In rising thresholds.
};

/// Every achievement of the game.
struct AchievementSetInfo {
    struct CurrencyAchievements {
        Currency::Type currencyType{};
        Achievements achievements;
    };

    struct CollectibleAchievement {
        CollectibleType collectibleType{};
        Achievements achievements;
    };

    std::vector<CurrencyAchievements> currencyGainedAchievements;
    std::vector<CurrencyAchievements> currencySpentAchievements;
    std::vector<CollectibleAchievement> collectibleAchievements;
    std::vector<Achievements> achievements;  ///< The general ones, by AchievementStats::Slot.
};

}  // namespace Quillo
