/*
 * Lists, for each saved record, the members that go into the file. Every overload passes them one
 * by one to a visitor as a name and a reference, so the same walk serves to write a record and to
 * fill it. The macro takes the stored name from the member's own spelling and relies on the
 * parameters being called record and visit. Records never call each other's overloads directly:
 * the visitor does so when it meets a nested record, so the order of the overloads is free.
 */
#pragma once

#include "game/core/save/saved_datas.h"

namespace Quillo {

// Each record's members in their stored order: the one list that the writer and the reader both walk.
#define QUILLO_MEMBER(name) visit(#name, record.name)

// Serves both as a plain member and as the key of a tile dictionary, for example {"x":1,"y":2}.
void VisitMembers(Int2& record, auto& visit)
{
    QUILLO_MEMBER(x);
    QUILLO_MEMBER(y);
}

void VisitMembers(SkinList& record, auto& visit) { QUILLO_MEMBER(skins); }

// Only the list is stored; kPlayersGang is a constant of the type, not part of the record.
void VisitMembers(GangIndexes& record, auto& visit) { QUILLO_MEMBER(gangIndexes); }

void VisitMembers(UnlockableContentData& record, auto& visit)
{
    QUILLO_MEMBER(currentUnlockableContentID);
    QUILLO_MEMBER(unlockedContentDictionary);
}

// The saveVersion is plain data to this walk: neither the writer nor the reader acts on it.
void VisitMembers(TileSave& record, auto& visit)
{
    QUILLO_MEMBER(saveVersion);
    QUILLO_MEMBER(unlocked);
    QUILLO_MEMBER(unlockConditions);
    QUILLO_MEMBER(warehouseWorkerTypes);
    QUILLO_MEMBER(warehouseWorkerLevels);
    QUILLO_MEMBER(warehouseInventory);
    QUILLO_MEMBER(lastPrioIndex);
}

void VisitMembers(Buff& record, auto& visit)
{
    QUILLO_MEMBER(duration);
    QUILLO_MEMBER(totalDuration);
    // The spelling is the stored name. Correcting it would make the reader pass over the value in
    // existing files and leave the default.
    QUILLO_MEMBER(remaingDuration);
    QUILLO_MEMBER(buffType);
    QUILLO_MEMBER(unlockUnlimited);
}

void VisitMembers(Choice& record, auto& visit)
{
    QUILLO_MEMBER(choiceName);
    QUILLO_MEMBER(remainingDuration);
    QUILLO_MEMBER(currentChoiceState);
}

void VisitMembers(MinigameSave& record, auto& visit)
{
    QUILLO_MEMBER(numWin);
    QUILLO_MEMBER(numLose);
    QUILLO_MEMBER(numGames);
    QUILLO_MEMBER(difficultyLevel);
}

void VisitMembers(CollectibleCollectedSavesStruct& record, auto& visit)
{
    QUILLO_MEMBER(collectibleCollectedDictionary);
}

void VisitMembers(AchievementStats& record, auto& visit)
{
    QUILLO_MEMBER(currencyGained);
    QUILLO_MEMBER(bestCurrencyGained);
    QUILLO_MEMBER(currencySpent);
    QUILLO_MEMBER(bestCurrencySpent);
    QUILLO_MEMBER(collectibleCollected);
    QUILLO_MEMBER(bestCollectibleCollected);
    QUILLO_MEMBER(achievementStat);
    QUILLO_MEMBER(bestAchievementStat);
}

// This order is the order of the written text; the reader looks members up by name, so it loads
// them in any order. A member added to the struct but not here compiles, yet is back at its
// default after each load.
void VisitMembers(SavedDatas& record, auto& visit)
{
    QUILLO_MEMBER(lastApplicationLaunchTime);
    QUILLO_MEMBER(consecutiveDaysLaunches);
    QUILLO_MEMBER(lastApplicationQuitTime);
    QUILLO_MEMBER(firstApplicationLaunchTime);
    QUILLO_MEMBER(sessionCount);
    QUILLO_MEMBER(appVersion);
    QUILLO_MEMBER(localNotifications);
    QUILLO_MEMBER(vibrationActive);
    QUILLO_MEMBER(joystickVisible);
    QUILLO_MEMBER(joystickIsDynamic);
    QUILLO_MEMBER(isStackingVisible);
    QUILLO_MEMBER(enableNotifications);
    QUILLO_MEMBER(isFPSCounterVisible);
    QUILLO_MEMBER(enableShadow);
    QUILLO_MEMBER(enablePostProcessing);
    QUILLO_MEMBER(autoRideVehicle);
    QUILLO_MEMBER(reservedFlag0);
    QUILLO_MEMBER(reservedFlag1);
    QUILLO_MEMBER(lifeTimeCollect);
    QUILLO_MEMBER(rateboxShown);
    QUILLO_MEMBER(fakeRVRetryUsed);
    QUILLO_MEMBER(fakeRVclaimMultiplierUsed);
    QUILLO_MEMBER(playerName);
    QUILLO_MEMBER(keyCount);
    QUILLO_MEMBER(levelGiftProgression);
    QUILLO_MEMBER(haveGotFirstChestSkin);
    QUILLO_MEMBER(lastDailyGiftDate);
    QUILLO_MEMBER(levelProgression);
    QUILLO_MEMBER(postGameLevelDoneCount);
    QUILLO_MEMBER(totalLevelDoneCount);
    QUILLO_MEMBER(currentLevelAttemps);
    QUILLO_MEMBER(vehicleExpireDate);
    QUILLO_MEMBER(reservedFlag2);
    QUILLO_MEMBER(haveCompleteTutorial);
    QUILLO_MEMBER(hasAlreadyUpgradeTrade);
    QUILLO_MEMBER(hasAlreadySellLoot);
    QUILLO_MEMBER(hasAlreadyUnlockedWorkers);
    QUILLO_MEMBER(shopBtnVisible);
    QUILLO_MEMBER(allowRandomPopupSpawn);
    QUILLO_MEMBER(tutorialChapterIndex);
    QUILLO_MEMBER(tutorialStepIndex);
    QUILLO_MEMBER(playerTilePosition);
    // Entries carry no type of their own. Their position is the only tie to UnlockableContentType,
    // so a new type has to go at the end of that enum to leave stored entries in place.
    QUILLO_MEMBER(unlockableContentDataList);
    QUILLO_MEMBER(toolsObtained);
    QUILLO_MEMBER(currentWorldIndex);
    QUILLO_MEMBER(currentBuffs);
    QUILLO_MEMBER(currentChoices);
    QUILLO_MEMBER(currentQuestGiverCooldowns);
    QUILLO_MEMBER(tileSaves);
    QUILLO_MEMBER(freeRVSaves);
    QUILLO_MEMBER(achievementStats);
    QUILLO_MEMBER(objectiveIndex);
    QUILLO_MEMBER(objectiveProgress);
    // Still walked beside tileSaves, because the reader ignores names it is not given and the
    // tiles of an older file would be gone before they could become world 0's.
    QUILLO_MEMBER(tileSave);
    QUILLO_MEMBER(currencyDictionary);
    QUILLO_MEMBER(currencyOfflineEarningPerMinute);
    QUILLO_MEMBER(currenciesLevelsDictionary);
    QUILLO_MEMBER(toolsLevelsDictionary);
    QUILLO_MEMBER(unlockedSkinAccessories);
    QUILLO_MEMBER(currentSkinAccessories);
    QUILLO_MEMBER(minigameSaves);
    QUILLO_MEMBER(currentGangInCitiesDictionnary);
    QUILLO_MEMBER(reservedList);
    QUILLO_MEMBER(canRoll);
    QUILLO_MEMBER(currentRollTimer);
    QUILLO_MEMBER(highestTilePriceEncountered);
    QUILLO_MEMBER(lowestTilePriceAvailable);
    QUILLO_MEMBER(hasAvailablePriceCondition);
}

// A dictionary is stored as two lists of equal length, where keys[i] belongs to values[i]: 3 to 2
// and 5 to 1 become {"keys":[3,5],"values":[2,1]}. A JSON object could not hold it directly, since
// its names must be texts and some keys here are numbers or an Int2.
template <class Key, class Value>
void VisitMembers(SerializableDictionary<Key, Value>& record, auto& visit)
{
    QUILLO_MEMBER(keys);
    QUILLO_MEMBER(values);
}

#undef QUILLO_MEMBER

}  // namespace Quillo
