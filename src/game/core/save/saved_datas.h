#pragma once

#include "engine/base/math.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/activities/buffs/buff.h"
#include "game/activities/choices/choice.h"
#include "game/minigames/minigame.h"
#include "game/world/tasks/tool_type.h"
#include "game/world/tiles/tile_save.h"

namespace Quillo {

enum class ClaimType;
enum class UnlockableContentType;
struct GameAssets;

struct SkinList {
    std::vector<std::string> skins;
};

struct GangIndexes {
    static constexpr int kPlayersGang = 0;

    std::vector<int> gangIndexes;  ///< The gang that holds each city of one world.
};

using UnlockableDictionaryIndex_ClaimCount = SerializableDictionary<int, int>;
using TilesSaves = SerializableDictionary<Int2, TileSave>;
using CurrenciesLevels = SerializableDictionary<Currency::Type, int>;
using ToolsLevels = SerializableDictionary<ToolType, int>;
using MinigamesSaves = SerializableDictionary<Minigame::Type, MinigameSave>;
using LocalNotifications = SerializableDictionary<std::string, int>;
using UnlockedSkinAccessories = SerializableDictionary<std::string, SkinList>;
using CurrentSkinAccessories = SerializableDictionary<std::string, std::string>;
using GangCitiesDictionnary = SerializableDictionary<int, GangIndexes>;

/// What the player has of one type of cosmetic item.
struct UnlockableContentData {
    int currentUnlockableContentID = 0;  ///< The equipped item.
    UnlockableDictionaryIndex_ClaimCount unlockedContentDictionary;
};

/// All that lasts from one run to the next. The members' names and order are the file format, misspelt, unused and
/// reserved ones included. Times are seconds since 1970-01-01 UTC, and 0 is never.
struct SavedDatas {
    static constexpr const char* kDefaultPlayerName = "PLAYER";

    /// The migration: completes a new or older record for the present tables. It raises no event.
    void UpdateSaveDatas(const GameAssets& assets);

    uint64_t UnlockedTiles() const { return currencyDictionary.ValueOr(Currency::Type::Tile); }
    bool IsContentUnlocked(UnlockableContentType type, int index, int rVCountPrice, ClaimType claimType) const;

    uint32_t lastApplicationLaunchTime = 0;  ///< The last return to the foreground.
    uint32_t consecutiveDaysLaunches = 0;
    uint32_t lastApplicationQuitTime = 0;  ///< Also set on going to the background.
    uint32_t firstApplicationLaunchTime = 0;
    uint32_t sessionCount = 0;
    std::string appVersion;                 ///< Empty in files from before versions were stored.
    LocalNotifications localNotifications;  ///< A reminder's name to the device's id for it.

    bool vibrationActive = true;
    bool joystickVisible = false;
    bool joystickIsDynamic = false;
    bool isStackingVisible = true;
    bool enableNotifications = true;
    bool isFPSCounterVisible = false;
    bool enableShadow = true;
    bool enablePostProcessing = false;
    bool autoRideVehicle = true;
    bool reservedFlag0 = true;
    bool reservedFlag1 = false;

    uint32_t lifeTimeCollect = 0;
    int rateboxShown = 0;
    bool fakeRVRetryUsed = false;
    bool fakeRVclaimMultiplierUsed = false;
    std::string playerName = kDefaultPlayerName;
    int keyCount = 0;
    float levelGiftProgression = 0;
    bool haveGotFirstChestSkin = false;
    uint32_t lastDailyGiftDate = 0;
    int levelProgression = 0;
    int postGameLevelDoneCount = 0;
    int totalLevelDoneCount = 0;
    int currentLevelAttemps = 0;
    int64_t vehicleExpireDate = 0;
    bool reservedFlag2 = true;

    bool haveCompleteTutorial = false;
    bool hasAlreadyUpgradeTrade = false;
    bool hasAlreadySellLoot = false;
    bool hasAlreadyUnlockedWorkers = false;
    bool shopBtnVisible = false;  ///< The game panel's side buttons show.
    bool allowRandomPopupSpawn = false;
    int tutorialChapterIndex = 0;
    int tutorialStepIndex = 0;

    Int2 playerTilePosition;
    std::vector<UnlockableContentData> unlockableContentDataList;  ///< By UnlockableContentType.
    std::vector<ToolType> toolsObtained;
    int currentWorldIndex = 0;
    std::vector<Buff> currentBuffs;
    std::vector<Choice> currentChoices;
    std::vector<float> currentQuestGiverCooldowns;
    std::vector<TilesSaves> tileSaves;     ///< By world.
    std::vector<std::string> freeRVSaves;  ///< The offers whose free first use is spent.
    AchievementStats achievementStats;
    int objectiveIndex = 0;
    uint64_t objectiveProgress = 0;
    TilesSaves tileSave;  ///< From before there were several worlds; becomes world 0's.
    CurrenciesSaves currencyDictionary;
    CurrenciesSaves currencyOfflineEarningPerMinute;
    CurrenciesLevels currenciesLevelsDictionary;
    ToolsLevels toolsLevelsDictionary;
    UnlockedSkinAccessories unlockedSkinAccessories;
    CurrentSkinAccessories currentSkinAccessories;
    MinigamesSaves minigameSaves;
    GangCitiesDictionnary currentGangInCitiesDictionnary;  ///< By world.
    std::vector<std::string> reservedList;
    bool canRoll = false;
    float currentRollTimer = 0;
    uint64_t highestTilePriceEncountered = 0;  ///< What rewards are measured by.
    uint64_t lowestTilePriceAvailable = 0;
    bool hasAvailablePriceCondition = false;
};

}  // namespace Quillo
