#pragma once

#include "game/core/config/game_config.h"
#include "game/world/currency/currency.h"
#include "game/world/tasks/tool_type.h"

/// The formulas of the economy. An upgrade is counted in purchases, its "progress"; the popup shows these in levels
/// of 3, 4, 5... purchases. Progress beyond the last level counts as that of the last.
namespace Quillo::Helpers::IdleArcadeUtils {

void InitMaxProgress();
void ApplyMaxProgress(int& progress);

/// The purchases that make up level n, and its inverse.
constexpr int U(int n) { return n + 3; }
constexpr int N(int Un) { return Un - 3; }
/// The purchases that make up the levels 0..n together.
int V(int n);

constexpr bool IsMainCurrencyType(Currency::Type type) { return !IsLoot(type); }

// The tuning of a currency's price and of a tool's upgrades. One that the configuration lacks is a checked failure.
const GameConfig::CurrencyConfig& CurrencyPrices(Currency::Type type);
const GameConfig::ToolConfig& ToolPrices(ToolType tool);

// The saved purchases; a missing or negative count reads as 0.
int GetSavedProgress(Currency::Type type);
int GetSavedProgress(ToolType tool);

/// Cash for one piece. A currency without a price record is a checked failure.
uint64_t GetItemPriceFromDatas(Currency::Type type);
uint64_t ComputeItemPriceFromProgress(int progress, Currency::Type type);
/// Percent of real time.
float GetPlayerTaskSpeedFromDatas(ToolType tool);
float ComputeTaskSpeedFromProgress(int progress);
/// A warehouse line without a worker has a progress of -1.
uint64_t ComputeWorkerCapacityFromProgress(int progress);

int GetUpgradeLevelFromProgress(int progress);
/// The purchases that make up the present level.
int GetUpgradeThresholdFromProgress(int progress);
/// Those of them that have been made.
int GetLeftUpgradeProgressionFromProgress(int progress);

/// Writes the table of levels to the log, as errors.
void TestUpgradeProgress();

}  // namespace Quillo::Helpers::IdleArcadeUtils
