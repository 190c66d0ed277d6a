/*
 * Turns purchase counts into prices, speeds, capacities and popup levels. Saved counts are read
 * with a floor of 0, capped at the total of the last level and put into linear formulas tuned by
 * the configuration. The level functions invert the quadratic V to split a count into a level and
 * the purchases made within it.
 */
#include "game/world/upgrades/idle_arcade_utils.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"

namespace Quillo::Helpers::IdleArcadeUtils {
namespace {

ClassWide<std::optional<int>> maxProgress;

const GameConfig::IdleArcade& Tuning() { return ApplicationManager::Config().idleArcade; }

int Capped(int progress)
{
    ApplyMaxProgress(progress);
    return progress;
}

}  // namespace

// Levels count from 0, hence the minus 1: a maxUpgradeLevel of 3 gives V(2) = 12, which is 3 + 4 +
// 5 purchases.
void InitMaxProgress() { maxProgress = V(Tuning().maxUpgradeLevel - 1); }

void ApplyMaxProgress(int& progress)
{
    // The cap is worked out on first use and then kept, so tuning that changes later counts only
    // after another InitMaxProgress.
    if (!maxProgress->has_value())
        InitMaxProgress();
    progress = std::min(progress, maxProgress->value());
}

int V(int n)
{
    const auto x = float(n);
    // The sum of U(0) to U(n): V(0) = 3, V(1) = 7. V(-1) comes out as 0, which
    // GetLeftUpgradeProgressionFromProgress needs at level 0.
    return SaturatingCast<int>(0.5f * x * x + 3.5f * x + 3);
}

const GameConfig::CurrencyConfig& CurrencyPrices(Currency::Type type)
{
    return Tuning().currencyConfigDictionary.At(type);
}

const GameConfig::ToolConfig& ToolPrices(ToolType tool) { return Tuning().toolConfigDictionary.At(tool); }

int GetSavedProgress(Currency::Type type)
{
    return std::max(ApplicationManager::Datas().currenciesLevelsDictionary().ValueOr(type), 0);
}

int GetSavedProgress(ToolType tool)
{
    return std::max(ApplicationManager::Datas().toolsLevelsDictionary().ValueOr(tool), 0);
}

uint64_t GetItemPriceFromDatas(Currency::Type type)
{
    return ComputeItemPriceFromProgress(GetSavedProgress(type), type);
}

uint64_t ComputeItemPriceFromProgress(int progress, Currency::Type type)
{
    const GameConfig::CurrencyConfig& prices = CurrencyPrices(type);
    const auto purchases = SaturatingCast<uint64_t>(Capped(progress));
    return SaturatingAdd(prices.currencyBaseValue, SaturatingMultiply(prices.currencyUpgradeValueByLevel, purchases));
}

float GetPlayerTaskSpeedFromDatas(ToolType tool) { return ComputeTaskSpeedFromProgress(GetSavedProgress(tool)); }

float ComputeTaskSpeedFromProgress(int progress)
{
    return Tuning().baseSpeed + Tuning().speedUpgrade * float(Capped(progress));
}

uint64_t ComputeWorkerCapacityFromProgress(int progress)
{
    // The cap works only from above, so a progress of -1 takes one step off the base: 20 with a
    // step of 10 gives 10.
    return SaturatingCast<uint64_t>(Tuning().baseWarehouseCapacity +
                                    int64_t(Tuning().warehouseCapacityByLevel) * Capped(progress));
}

int GetUpgradeLevelFromProgress(int progress)
{
    // V(n) solved for n.
    const auto purchases = float(std::max(Capped(progress), 0));
    // For 5 purchases the root of 65 is about 8.06, which gives 1.53 and so level 1. At 7 the root
    // is 9, and level 2 begins.
    return SaturatingCast<int>(std::sqrt(8 * purchases + 25) * 0.5f - 3.5f + 1);
}

int GetUpgradeThresholdFromProgress(int progress) { return U(GetUpgradeLevelFromProgress(progress)); }

int GetLeftUpgradeProgressionFromProgress(int progress)
{
    // Of 5 purchases 3 went into level 0, so 5 - V(0) = 2 count towards the 4 of level 1.
    return Capped(progress) - V(GetUpgradeLevelFromProgress(progress) - 1);
}

void TestUpgradeProgress()
{
    for (int progress = 0; progress < 25; ++progress)
        Log::Error("Progress {} - Level {} : Actual Progression {} / Threshold {}", progress,
                   GetUpgradeLevelFromProgress(progress), GetLeftUpgradeProgressionFromProgress(progress),
                   GetUpgradeThresholdFromProgress(progress));
}

}  // namespace Quillo::Helpers::IdleArcadeUtils
