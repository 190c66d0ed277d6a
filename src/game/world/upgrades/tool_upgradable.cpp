/*
 * Keeps the number of speed upgrades bought for each tool, and prices the next one. Upgrade stores
 * the raised count in GameDatas, reports it to analytics and raises onToolUpgradeDone; the getters
 * read the same count back. The speed shown comes from ComputeTaskSpeedFromProgress, which counts
 * no purchases beyond the last level.
 */
#include "game/world/upgrades/tool_upgradable.h"

#include "engine/base/saturate.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/upgrades/idle_arcade_utils.h"

namespace Quillo {

using namespace Helpers;

namespace {

const GameAssets::ToolAsset& AssetOf(ToolType tool)
{
    return ApplicationManager::Assets().toolAssetDictionary.At(tool);
}

}  // namespace

const Sprite& ToolUpgradable::GetSprite() const { return AssetOf(toolType).sprite; }

const Sprite& ToolUpgradable::OutlineSprite() const { return AssetOf(toolType).outlineSprite; }

const std::string& ToolUpgradable::Name() const { return AssetOf(toolType).name; }

void ToolUpgradable::Upgrade()
{
    const int progress = SaturatingAdd(GetUpgradeProgress(), 1);
    ApplicationManager::Datas().toolsLevelsDictionary()[toolType] = progress;
    AnalyticsManager::SendEvent("tool_upgraded", {{"tool_type", toolType}, {"tool_level", std::to_string(progress)}});
    // Last, so that a listener which reads the stored count finds the new one.
    onToolUpgradeDone.Raise(toolType);
}

int ToolUpgradable::GetUpgradeValueByLevel() const
{
    return SaturatingCast<int>(ApplicationManager::Config().idleArcade.speedUpgrade);
}

int ToolUpgradable::GetUpgradeTotalValueFromProgress(int progress) const
{
    return SaturatingCast<int>(IdleArcadeUtils::ComputeTaskSpeedFromProgress(progress));
}

int ToolUpgradable::GetUpgradeProgress() const { return IdleArcadeUtils::GetSavedProgress(toolType); }

uint64_t ToolUpgradable::GetUpgradablePrice() const
{
    const GameConfig::ToolConfig& prices = IdleArcadeUtils::ToolPrices(toolType);
    // Here the first price is part of each later one: with 50 and 20 the purchases cost 50, 70,
    // 90. Saturating keeps a huge price at the maximum, where wrapping would make it small.
    return SaturatingAdd(prices.toolFirstUpgradePrice,
                         SaturatingMultiply(prices.toolUpgradePrice, GetUpgradeProgress()));
}

void ToolUpgradableDisplay::Init(IUpgradable& upgradable, int index)
{
    // As checks the kind, so a row picture made for tools fails at once on another line.
    const auto& line = upgradable.As<ToolUpgradable>();
    Present(index, line.Name(), line.GetSprite(), line.OutlineSprite());
}

}  // namespace Quillo
