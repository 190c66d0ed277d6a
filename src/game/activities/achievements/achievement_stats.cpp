/*
 * Keeps the saved counters and tells when a tier can be claimed. An increment raises one counter
 * or marks one collectible, then checks the tiers of all sections through the scene's
 * AchievementManager. Initialize has to run before general slots and collectibles can count, as
 * their increments do not create what is missing.
 */
#include "game/activities/achievements/achievement_stats.h"

#include "engine/base/saturate.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/core/config/game_assets.h"

namespace Quillo {
namespace {

bool IsClaimable(const std::vector<AchievementTier>& tiers, uint64_t best, uint64_t value)
{
    // The best is left out and the value counted in: with a best of 10, a tier at 50 cannot be
    // claimed at 49 but can at 50, and no longer once the best is 50.
    return std::ranges::any_of(
        tiers, [=](const AchievementTier& tier) { return best < tier.threshold && tier.threshold <= value; });
}

// The two CountOf overloads let HasClaimable treat currency counters and collectible sets alike.
uint64_t CountOf(const CurrenciesSaves& counters, Currency::Type type) { return counters.ValueOr(type); }

uint64_t CountOf(const CollectibleSaves& sets, CollectibleType type)
{
    const CollectibleCollectedSavesStruct* set = sets.Find(type);
    return set ? set->GetCollectibleCount() : 0;
}

bool HasClaimable(const auto& tiersByType, const auto& bests, const auto& counters)
{
    return std::ranges::any_of(tiersByType, [&](const auto& entry) {
        return IsClaimable(entry.second, CountOf(bests, entry.first), CountOf(counters, entry.first));
    });
}

void Increase(uint64_t& counter, uint64_t value) { counter = SaturatingAdd(counter, value); }

}  // namespace

int CollectibleCollectedSavesStruct::GetCollectibleCount() const
{
    // Numbers that are registered but not yet found hold false and do not count.
    return int(std::ranges::count(collectibleCollectedDictionary, true, &std::pair<int, bool>::second));
}

void AchievementStats::Initialize(const GameAssets& assets)
{
    for (const auto& [type, asset] : assets.currencyAssetDictionary) {
        // Add leaves an entry that is already there alone, so saved counts survive.
        for (CurrenciesSaves* counters : {&currencyGained, &currencySpent, &bestCurrencyGained, &bestCurrencySpent})
            counters->Add(type, 0);
    }
    for (const auto& [type, asset] : assets.collectibleAchievementAssetDictionary) {
        collectibleCollected.Add(type, {});
        bestCollectibleCollected.Add(type, {});
    }
    const size_t slots = assets.achievementSetInfo.achievements.size();
    for (std::vector<uint64_t>* counters : {&achievementStat, &bestAchievementStat}) {
        // Counters belong to achievements by position. With 5 saved and 6 achievements, both lists
        // restart as six zeros.
        if (counters->size() != slots)
            counters->assign(slots, 0);
    }
}

void AchievementStats::IncrementCurrencyGained(Currency::Type type, uint64_t value)
{
    Increase(currencyGained[type], value);
    ReportIfClaimable();
}

void AchievementStats::IncrementCurrencySpent(Currency::Type type, uint64_t value)
{
    Increase(currencySpent[type], value);
    ReportIfClaimable();
}

void AchievementStats::IncrementCollectibleCollected(CollectibleType type, int index)
{
    CollectibleCollectedSavesStruct* set = collectibleCollected.Find(type);
    if (bool* isFound = set ? set->collectibleCollectedDictionary.Find(index) : nullptr)
        *isFound = true;
    ReportIfClaimable();
}

void AchievementStats::IncrementStat(uint64_t value, int statIndex)
{
    if (uint64_t* counter = TryAt(achievementStat, statIndex)) {
        Increase(*counter, value);
        ReportIfClaimable();
    }
}

bool AchievementStats::HasRewardToClaim() const
{
    const AchievementManager* manager = AchievementManager::Instance();
    if (!manager)
        return false;

    const std::vector<Achievements>& general = manager->achievementSetInfo.achievements;
    // The saved lists may differ in length from the scene's achievements, so only slots that all
    // three have are looked at.
    for (size_t slot = 0; slot < std::min({general.size(), achievementStat.size(), bestAchievementStat.size()});
         ++slot) {
        if (IsClaimable(general[slot].achievementsTier, bestAchievementStat[slot], achievementStat[slot]))
            return true;
    }
    return HasClaimable(manager->currencyGainedAchievementDictionary, bestCurrencyGained, currencyGained) ||
           HasClaimable(manager->currencySpentAchievementDictionary, bestCurrencySpent, currencySpent) ||
           HasClaimable(manager->collectibleAchievementDictionary, bestCollectibleCollected, collectibleCollected);
}

void AchievementStats::ReportIfClaimable() const
{
    // Looks at every section, not just the counter that rose, so the event can come again with
    // each increment until all reached tiers are claimed.
    if (HasRewardToClaim())
        onRewardClaimable.Raise();
}

}  // namespace Quillo
