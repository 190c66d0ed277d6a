/*
 * Keeps the number of sell price upgrades bought for each loot, and answers the popup from it.
 * Upgrade raises the count in GameDatas and then announces it; the getters read that count back
 * and leave the sell price formula to IdleArcadeUtils. The object holds no count itself, so two
 * lines for the same loot agree.
 */
#include "game/world/trade/trade_upgradable.h"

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

const GameAssets::CurrencyAsset& AssetOf(Currency::Type type)
{
    return ApplicationManager::Assets().currencyAssetDictionary.At(type);
}

const GameConfig::CurrencyConfig& PricesOf(Currency::Type type)
{
    return ApplicationManager::Config().idleArcade.currencyConfigDictionary.At(type);
}

}  // namespace

const Sprite& TradeUpgradable::GetSprite() const { return AssetOf(currencyType).sprite; }

const Sprite& TradeUpgradable::OutlineSprite() const { return AssetOf(currencyType).outlineSprite; }

const std::string& TradeUpgradable::Name() const { return AssetOf(currencyType).name; }

void TradeUpgradable::Upgrade()
{
    // Saturating, so that a count at the int maximum stays there instead of wrapping to a negative
    // one.
    const int progress = SaturatingAdd(GetUpgradeProgress(), 1);
    ApplicationManager::Datas().currenciesLevelsDictionary()[currencyType] = progress;
    AnalyticsManager::SendEvent("trade_upgraded",
                                {{"currency_type", currencyType}, {"trade_level", std::to_string(progress)}});
    // Comes after the count is stored, because TradeConditionDisplay answers by working out the
    // new price from the stored count.
    onTradeCurrencyUpgradeDone.Raise(currencyType);
}

int TradeUpgradable::GetUpgradeValueByLevel() const
{
    return SaturatingCast<int>(PricesOf(currencyType).currencyUpgradeValueByLevel);
}

int TradeUpgradable::GetUpgradeTotalValueFromProgress(int progress) const
{
    // The price has 64 bits and the popup takes an int, so a larger price reads as the int
    // maximum.
    return SaturatingCast<int>(IdleArcadeUtils::ComputeItemPriceFromProgress(progress, currencyType));
}

int TradeUpgradable::GetUpgradeProgress() const { return IdleArcadeUtils::GetSavedProgress(currencyType); }

uint64_t TradeUpgradable::GetUpgradablePrice() const
{
    const GameConfig::CurrencyConfig& prices = PricesOf(currencyType);
    const int progress = GetUpgradeProgress();
    // The first price stands alone and is not part of later ones: with 10 and 20 the purchases
    // cost 10, 20, 40, 60.
    return progress == 0 ? prices.currencyFirstUpgradePrice : SaturatingMultiply(prices.currencyUpgradePrice, progress);
}

void TradeUpgradableDisplay::Init(IUpgradable& upgradable, int index)
{
    const auto& line = upgradable.As<TradeUpgradable>();
    Present(index, line.Name(), line.GetSprite(), line.OutlineSprite());
}

}  // namespace Quillo
