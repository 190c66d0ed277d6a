/*
 * Fills a GameConfig from parsed data through a set of FromData() overloads. The one for
 * GameConfig reads the top sections, and the type of each member selects the conversion of its
 * value, down through nested structs and lists to single fields. Members are assigned in place and
 * nothing is derived here, so GameConfig::Initialize() has to run afterwards to build the
 * dictionaries and settle the switches.
 */
#include "engine/base/data_fields.h"
#include "game/core/config/game_config.h"
#include "game/core/layers.h"

namespace Quillo {

// The member's name is also its key in the data: READ(tileSize) becomes fields.Read("tileSize",
// into.tileSize). Renaming a member therefore renames its key, and the data files must follow. The
// macro needs locals called `fields` and `into` where it is used.
#define READ(member) fields.Read(#member, into.member)

// The cast takes the position of the name in the list as the enumerator, so kHapticTypeNames must
// keep the order of HapticType.
void FromData(const Data& data, HapticType& into) { into = HapticType(data.OneOf(kHapticTypeNames)); }

/// A list of layer names.
void FromData(const Data& data, LayerMask& into)
{
    // Starts from an empty mask, so the list replaces the earlier layers and does not add to them.
    into = {};
    for (const Data& name : data.Items())
        into = into | LayerMask::Of({Layer(name.OneOf(Layers::kNames))});
}

void FromData(const Data& data, TilemapConfig& into)
{
    DataFields fields(data);
    READ(tileSize);
    READ(centerOnWorldZero);
    fields.Done();
}

void FromData(const Data& data, GameConfig::ApplicationConfig& into)
{
    DataFields fields(data);
    READ(version);
    READ(targetFrameRate);
    READ(splashScreenDuration);
    READ(enableBaseMusic);
    READ(enableBaseSound);
    READ(enableRemoteSettings);
    READ(enableAds);
    READ(enableOfflineEarning);
    READ(showFullLevelName);
    READ(notificationChannelID);
    READ(vibrationOnUpdateTick);
    READ(vibrationOnUpdateResetTimer);
    // SettleOnce() derives `levelArrayUse` from this, which has no key of its own: 1 gives 1,
    // while 0 or 2 gives 0.
    READ(cohortGameplayVersion);
    READ(cheatMode);
    READ(privacyUrl);
    READ(tosUrl);
    fields.Done();
}

void FromData(const Data& data, GameConfig::AdsSettings& into)
{
    DataFields fields(data);
    READ(tilesBeforeFirstInterstitial);
    READ(reviewMode);
    READ(useAdOfferFreeRV);
    READ(useBuyerFreeRV);
    READ(RVEventAvoidLayer);
    READ(randomOfferTimeInterval);
    READ(randomClickableAdsTimeInterval);
    READ(useClickableUIAds);
    READ(useClickableBuffAds);
    READ(rewardedVideoAdUnitID);
    fields.Done();
}

void FromData(const Data& data, GameConfig::RateBoxSettings& into)
{
    DataFields fields(data);
    READ(useRatebox);
    READ(delayFirstShow);
    READ(delayAfterLaunch);
    READ(minEventCount);
    READ(intervalBetweenShow);
    fields.Done();
}

void FromData(const Data& data, GameConfig::GameSettings& into)
{
    DataFields fields(data);
    READ(terrainCollisionLayer);
    READ(charactersLayer);
    READ(vehicleLayer);
    READ(taskLayer);
    READ(waterLayer);
    // Not final: SettleOnce() switches it off when the stored version predates the objectives.
    READ(useTutorial);
    READ(showFirstSellCinematic);
    READ(maxPlayerSpeed);
    READ(maxVehicleSpeed);
    READ(timeBeforeAfkInSeconds);
    // SettleOnce() hands this to HapticPlayer, and does so once; a value read after that changes
    // the member but not the player's interval.
    READ(hapticMinInterval);
    READ(hapticOnCurrencyWorldSpawn);
    fields.Done();
}

void FromData(const Data& data, GameConfig::CurrencyConfig& into)
{
    DataFields fields(data);
    READ(name);
    // The key of the entry in `currencyConfigDictionary`. With two entries of one type both stay
    // in the list, but the dictionary holds the first.
    READ(type);
    READ(currencyBaseValue);
    READ(currencyUpgradeValueByLevel);
    READ(currencyFirstUpgradePrice);
    READ(currencyUpgradePrice);
    READ(workerUnlockPrice);
    READ(workerUpgradePrice);
    fields.Done();
}

void FromData(const Data& data, GameConfig::ToolConfig& into)
{
    DataFields fields(data);
    READ(name);
    // Likewise the key in `toolConfigDictionary`.
    READ(type);
    READ(toolFirstUpgradePrice);
    READ(toolUpgradePrice);
    fields.Done();
}

void FromData(const Data& data, GameConfig::RollMeConfig& into)
{
    DataFields fields(data);
    // A separate key from the `maxTime` of the basketball game, because each struct reads from its
    // own part of the data.
    READ(maxTime);
    fields.Done();
}

void FromData(const Data& data, GameConfig::BasketBallMinigameConfig& into)
{
    DataFields fields(data);
    READ(name);
    READ(type);
    READ(maxTime);
    READ(timerTuto);
    READ(baseGoalAmount);
    READ(goalIncrementPerGame);
    READ(maxGoalCap);
    fields.Done();
}

void FromData(const Data& data, GameConfig::LowriderMinigameConfig& into)
{
    DataFields fields(data);
    READ(name);
    READ(type);
    READ(changeCamWindowMinMax);
    READ(toleranceWindowPerfect);
    READ(toleranceWindowGood);
    READ(toleranceWindowBad);
    READ(judgementShowCombo);
    READ(missFallJudgementOffset);
    READ(missFallJudgementRot);
    READ(wheelSuspensionMinMax);
    READ(wheelSuspensionAnimDuration);
    READ(wheelSuspensionCurve);
    READ(gaugeFillStepArray);
    READ(gaugeRewardStepArray);
    READ(gaugeFillOnPerfectMultiplier);
    READ(gaugeFillOnGoodMultiplier);
    READ(gaugeFillOnMissMultiplier);
    fields.Done();
}

void FromData(const Data& data, GameConfig::IdleArcade& into)
{
    DataFields fields(data);
    READ(tilemapConfig);
    READ(tradeCurrencyAnimation);
    READ(rvTradeCurrencyAnimation);
    READ(taskCurrencyAnimation);
    READ(unlockTileCurrencyAnimation);
    READ(newTileCurrencyAnimation);
    READ(warehouseCurrencyAnimation);
    READ(collectAllWarehousesAnimation);
    READ(useStackingForPlayer);
    READ(useStackingForWorkers);
    READ(useCurrencyFeedbacks);
    READ(useUIScreen);
    READ(useUIPopup);
    READ(useDiegeticSign);
    READ(useRVEvent);
    READ(useProgressiveReward);
    // The loaded switch is this one; `useObjectiveSystem` has no key, and SettleOnce() copies this
    // into it or forces it off for a version that predates the objectives.
    READ(useObjectiveSystemAB);
    READ(maxUpgradeLevel);
    READ(timeToOpenUpgradePopup);
    // Initialize() copies both lists into dictionaries by type, so it must run again if they are
    // read anew.
    READ(currencyConfigList);
    READ(toolConfigList);
    READ(taskFullTimeArray);
    READ(taskCooldownTimeArray);
    READ(taskRewardAmountArray);
    READ(baseSpeed);
    READ(speedUpgrade);
    READ(timeBeforeTaskStarts);
    READ(baseWarehouseCapacity);
    READ(warehouseCapacityByLevel);
    READ(maxAiSpeed);
    READ(maxCopPatrolSpeed);
    READ(maxCopChaseSpeed);
    READ(copPatrolWaitingTime);
    READ(copGiveupTime);
    READ(guardTimeBeforeChangingTarget);
    READ(guardChangeTargetDuration);
    READ(guardLookForwardDuration);
    READ(offlineEarningsMultiplier);
    READ(tileUnlockOffset);
    READ(buoyancyAmount);
    READ(waterSinkDrag);
    READ(waterFloatDrag);
    READ(choiceDuration);
    READ(minigameEndDelay);
    READ(basketBallMinigameConfig);
    READ(lowriderMinigameConfig);
    READ(rollMeConfig);
    READ(buffBaseTime);
    READ(vehicleBaseTime);
    READ(vehicleRefuelTimeAmount);
    READ(vehicleAnimationsCount);
    READ(coffeeDuration);
    READ(taskSpeedBaseTime);
    READ(taskSpeedDurationMultiplier);
    READ(taskSpeedCooldownMultiplier);
    READ(cooldownBeetweenQuest);
    READ(lastTilePercentRewardFactor);
    READ(nbrFightingAIPerTile);
    READ(cooldownBeforeRespawningAI);
    READ(lastTilePercentRewardFactorOnKill);
    READ(meleeWeaponForceAddedOnDeath);
    READ(rangedWeaponForceAddedOnDeath);
    READ(carForceAddedOnDeath);
    READ(requiredNbrOfTilesUnlockBeforeSpawningAis);
    READ(selectedlevelList);
    fields.Done();
}

void FromData(const Data& data, GameConfig::UISettings& into)
{
    DataFields fields(data);
    READ(fadeTransitionDelay);
    READ(fadeTransitionDuration);
    READ(fadeScaleRatio);
    READ(firstChestItemTypeIndex);
    READ(firstChestItemIndex);
    fields.Done();
}

void FromData(const Data& data, GameConfig::ProgressionSettings& into)
{
    DataFields fields(data);
    READ(softGainPerCollectible);
    fields.Done();
}

void FromData(const Data& data, GameConfig::ThemeSettings& into)
{
    DataFields fields(data);
    READ(selectedTheme);
    READ(levelCountBeforeNewTheme);
    fields.Done();
}

// `isInitialized` and `onInitialized` are not read, so loading into a configuration already in use
// keeps its settled flag and its listeners. The values that SettleOnce() derived earlier then stay
// as they were.
void FromData(const Data& data, GameConfig& into)
{
    DataFields fields(data);
    READ(application);
    READ(ads);
    READ(ratebox);
    READ(game);
    READ(idleArcade);
    READ(ui);
    // The key is the member's name, not its type's: ProgressionSettings is found under "meta".
    READ(meta);
    READ(theme);
    fields.Done();
}

}  // namespace Quillo
