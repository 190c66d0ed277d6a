#pragma once

#include "engine/base/event.h"
#include "game/activities/achievements/collectible_type.h"
#include "game/world/currency/currencies_saves.h"

namespace Quillo {

struct GameAssets;

/// Which hidden collectibles of one city are marked, by their number.
struct CollectibleCollectedSavesStruct {
    int GetCollectibleCount() const;

    SerializableDictionary<int, bool> collectibleCollectedDictionary;
};

using CollectibleSaves = SerializableDictionary<CollectibleType, CollectibleCollectedSavesStruct>;

/// The saved counters, and for each the highest threshold that has been claimed (its "best").
struct AchievementStats {
    enum Slot { kDaysPlayed, kTasksDone, kUpgradesBought, kLootExchanged, kDistanceWalked };

    /// After an increment, when some tier can be claimed.
    static inline StaticEvent<> onRewardClaimable;

    /// Adds the missing entries. A change in the number of general achievements resets their counters.
    void Initialize(const GameAssets& assets);

    void IncrementCurrencyGained(Currency::Type type, uint64_t value);
    void IncrementCurrencySpent(Currency::Type type, uint64_t value);
    /// Only marks a collectible that has registered its number.
    void IncrementCollectibleCollected(CollectibleType type, int index);
    /// A slot that there is not is ignored.
    void IncrementStat(uint64_t value, int statIndex);

    /// False while the scene has no AchievementManager.
    bool HasRewardToClaim() const;

    CurrenciesSaves currencyGained;
    CurrenciesSaves bestCurrencyGained;
    CurrenciesSaves currencySpent;
    CurrenciesSaves bestCurrencySpent;
    CollectibleSaves collectibleCollected;
    CollectibleSaves bestCollectibleCollected;  ///< As many are marked as the best threshold is high.
    std::vector<uint64_t> achievementStat;
    std::vector<uint64_t> bestAchievementStat;

private:
    void ReportIfClaimable() const;
};

}  // namespace Quillo
