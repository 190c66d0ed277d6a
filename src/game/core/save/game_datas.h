#pragma once

#include "game/core/containers/observed_list.h"
#include "game/core/save/player_pref_datas.h"
#include "game/core/save/saved_datas.h"
#include "game/core/save/saved_value.h"

#include <optional>

namespace Quillo {

struct GameConfig;
struct UnlockableContent;

/// The saved state as the game reads and changes it, reached through ApplicationManager::Datas().
///
///     if (datas.currentWorldIndex() > 0)
///         datas.canRoll.Set(true);
///
/// Setting a value or changing an observed list marks the state dirty. A change inside a table does not, and reaches
/// the file with the next save that has another reason to write.
class GameDatas : public Tracked {
    // First, because the members below refer to it.
    SavedDatas m_savedDatas;

public:
    GameDatas(const GameConfig& config, const GameAssets& assets);

    static inline ClassWide<bool> isInitialized;

    static inline StaticEvent<> onLoadComplete;
    static inline StaticEvent<> onDatasInitialized;  ///< Raised while `isInitialized` is still false.
    static inline StaticEvent<> onJoystickVisibilityUpdated;
    static inline StaticEvent<> onJoystickTypeUpdated;
    static inline StaticEvent<> onStackingVisibilityUpdated;
    static inline StaticEvent<> onFPSCounterVisibilityUpdated;
    static inline StaticEvent<> onShadowSettingUpdated;
    static inline StaticEvent<> onPostProcessingSettingUpdated;
    static inline StaticEvent<> onTutorialChapterUpdated;
    static inline StaticEvent<> onTutorialStepUpdated;
    static inline StaticEvent<> onTutorialDone;
    static inline StaticEvent<> onObjectiveIndexUpdated;
    static inline StaticEvent<> onObjectiveProgressUpdated;
    static inline StaticEvent<> onShopSetVisible;
    static inline StaticEvent<> onAllowRandomPopup;
    static inline StaticEvent<const UnlockableContent&> onEquipUnlockableContent;
    static inline StaticEvent<int, int> onCityClaimed;  ///< World and city, whichever gang took it.

    /// Calls back now if the state is initialised, and else when it is.
    static void WhenInitialized(Callback<> callback);

    /// Reads the settings mirror and the save file, then raises `onLoadComplete`.
    void LoadDatas();
    /// The second half of the load: takes the given record, or else the one on the device.
    void OnCloudDatasLoaded(std::optional<SavedDatas> record);
    /// Completes the loaded state for the present tables. Once, after the load.
    void Initialize();
    /// Writes the file if the state is initialised and dirty. After a failure it stays dirty.
    void SaveDatas();
    void LoadSettings() { dirty = false; }

    SavedDatas& GetSavedDatas() { return m_savedDatas; }

    bool dirty = false;

    SavedValue<uint32_t> lastApplicationLaunchTime{dirty, m_savedDatas.lastApplicationLaunchTime};
    SavedValue<uint32_t> consecutiveDaysLaunches{dirty, m_savedDatas.consecutiveDaysLaunches};
    SavedValue<uint32_t> firstApplicationLaunchTime{dirty, m_savedDatas.firstApplicationLaunchTime};
    SavedValue<uint32_t> lastApplicationQuitTime{dirty, m_savedDatas.lastApplicationQuitTime};
    SavedValue<uint32_t> sessionCount{dirty, m_savedDatas.sessionCount};
    SavedValue<std::string> appVersion{dirty, m_savedDatas.appVersion};

    SavedValue<bool> isVibrationActive{dirty, m_savedDatas.vibrationActive};
    SavedValue<bool> isJoystickVisible{dirty, m_savedDatas.joystickVisible, onJoystickVisibilityUpdated};
    SavedValue<bool> joystickIsDynamic{dirty, m_savedDatas.joystickIsDynamic, onJoystickTypeUpdated};
    SavedValue<bool> isStackingVisible{dirty, m_savedDatas.isStackingVisible, onStackingVisibilityUpdated};
    SavedValue<bool> isFPSCounterVisible{dirty, m_savedDatas.isFPSCounterVisible, onFPSCounterVisibilityUpdated};
    SavedValue<bool> enableShadow{dirty, m_savedDatas.enableShadow, onShadowSettingUpdated};
    SavedValue<bool> enablePostProcessing{dirty, m_savedDatas.enablePostProcessing, onPostProcessingSettingUpdated};
    SavedValue<bool> enableNotifications{dirty, m_savedDatas.enableNotifications, OnNotificationsSet};
    SavedValue<bool> autoRideVehicle{dirty, m_savedDatas.autoRideVehicle};

    SavedValue<int> currentWorldIndex{dirty, m_savedDatas.currentWorldIndex};
    SavedValue<Int2> playerTilePosition{dirty, m_savedDatas.playerTilePosition};
    SavedValue<uint64_t> highestTilePriceEncountered{dirty, m_savedDatas.highestTilePriceEncountered};
    SavedValue<uint64_t> lowestTilePriceAvailable{dirty, m_savedDatas.lowestTilePriceAvailable};
    SavedValue<bool> hasAvailablePriceCondition{dirty, m_savedDatas.hasAvailablePriceCondition};
    SavedValue<bool> canRoll{dirty, m_savedDatas.canRoll};
    SavedValue<float> currentRollTimer{dirty, m_savedDatas.currentRollTimer};
    SavedValue<bool> hasAlreadyUpgradeTrade{dirty, m_savedDatas.hasAlreadyUpgradeTrade};
    SavedValue<bool> hasAlreadySellLoot{dirty, m_savedDatas.hasAlreadySellLoot};
    SavedValue<bool> hasAlreadyUnlockedWorkers{dirty, m_savedDatas.hasAlreadyUnlockedWorkers};
    SavedValue<bool> haveCompleteTutorial{dirty, m_savedDatas.haveCompleteTutorial, onTutorialDone};
    SavedValue<int> objectiveIndex{dirty, m_savedDatas.objectiveIndex, onObjectiveIndexUpdated};
    SavedValue<uint64_t> objectiveProgress{dirty, m_savedDatas.objectiveProgress, [this] { OnObjectiveProgressSet(); }};

    SavedValue<std::string> playerName{dirty, m_savedDatas.playerName};
    SavedValue<int> rateboxShown{dirty, m_savedDatas.rateboxShown};
    SavedValue<bool> haveGotFirstChestSkin{dirty, m_savedDatas.haveGotFirstChestSkin};
    SavedValue<int> keyCount{dirty, m_savedDatas.keyCount};
    SavedValue<float> levelGiftProgression{dirty, m_savedDatas.levelGiftProgression};
    SavedValue<bool> fakeRVRetryUsed{dirty, m_savedDatas.fakeRVRetryUsed};
    SavedValue<bool> fakeRVclaimMultiplierUsed{dirty, m_savedDatas.fakeRVclaimMultiplierUsed};
    SavedValue<uint32_t> lifeTimeCollect{dirty, m_savedDatas.lifeTimeCollect};
    SavedValue<int> levelProgression{dirty, m_savedDatas.levelProgression};
    SavedValue<int> postGameLevelDoneCount{dirty, m_savedDatas.postGameLevelDoneCount};
    SavedValue<int> totalLevelDoneCount{dirty, m_savedDatas.totalLevelDoneCount};
    SavedValue<int> currentLevelAttemps{dirty, m_savedDatas.currentLevelAttemps};
    SavedValue<uint32_t> lastDailyGiftDate{dirty, m_savedDatas.lastDailyGiftDate};

    SavedTable<LocalNotifications> localNotifications{dirty, m_savedDatas.localNotifications};
    SavedTable<CurrenciesSaves> currencyDictionary{dirty, m_savedDatas.currencyDictionary};
    SavedTable<CurrenciesSaves> currencyOfflineEarningPerMinute{dirty, m_savedDatas.currencyOfflineEarningPerMinute};
    SavedTable<UnlockedSkinAccessories> unlockedSkinAccessories{dirty, m_savedDatas.unlockedSkinAccessories};
    SavedTable<CurrentSkinAccessories> currentSkinAccessories{dirty, m_savedDatas.currentSkinAccessories};
    SavedTable<MinigamesSaves> minigameSaves{dirty, m_savedDatas.minigameSaves};
    SavedTable<GangCitiesDictionnary> currentGangInCitiesDictionnary{dirty,
                                                                     m_savedDatas.currentGangInCitiesDictionnary};
    SavedTable<AchievementStats> achievementStats{dirty, m_savedDatas.achievementStats};
    SavedTable<TilesSaves> formerTileSave{dirty, m_savedDatas.tileSave};
    SavedTable<CurrenciesLevels> currenciesLevelsDictionary{dirty, m_savedDatas.currenciesLevelsDictionary,
                                                            [this] { SaveDatas(); }};
    SavedTable<ToolsLevels> toolsLevelsDictionary{dirty, m_savedDatas.toolsLevelsDictionary, [this] { SaveDatas(); }};

    ObservedList<UnlockableContentData> unlockableContentDataArray{m_savedDatas.unlockableContentDataList};
    ObservedList<ToolType> toolsObtained{m_savedDatas.toolsObtained};
    ObservedList<Buff> currentBuffs{m_savedDatas.currentBuffs};
    ObservedList<float> currentQuestGiverCooldowns{m_savedDatas.currentQuestGiverCooldowns};
    ObservedList<Choice> currentChoices{m_savedDatas.currentChoices};
    ObservedList<TilesSaves> tileSaves{m_savedDatas.tileSaves};
    ObservedList<std::string> freeRVSaves{m_savedDatas.freeRVSaves};

    uint64_t UnlockedTiles() const { return m_savedDatas.UnlockedTiles(); }
    void SetUnlockedTiles(uint64_t count);
    bool VehicleBuffEnabled() const { return true; }

    bool ShopBtnVisible() const { return m_savedDatas.shopBtnVisible; }
    void SetShopBtnVisible(bool visible) { SetUnlockFlag(m_savedDatas.shopBtnVisible, visible, onShopSetVisible); }
    bool AllowRandomPopupSpawn() const { return m_savedDatas.allowRandomPopupSpawn; }
    void SetAllowRandomPopupSpawn(bool allow);

    int TutorialChapterIndex() const { return std::max(m_savedDatas.tutorialChapterIndex, 0); }
    /// An index past the last chapter is not stored: it completes the tutorial.
    void SetTutorialChapterIndex(int index);
    int TutorialStepIndex() const { return std::max(m_savedDatas.tutorialStepIndex, 0); }
    /// Ignored past the last step of the current chapter.
    void SetTutorialStepIndex(int index);

    bool HasDailyGiftAvailable() const;
    void UpdateLastDailyGiftDate();

    /// False for a world or a city that there is not.
    bool IsCityClaimed(int worldIndex, int cityIndex) const;
    void ChangeCityGangIndex(int worldIndex, int cityIndex, int newGangIndex);

    /// Empty for a type that the catalogue lacks.
    std::span<const UnlockableContent> GetUnlockableContentArray(UnlockableContentType type) const;
    const UnlockableContent& GetUnlockableContent(UnlockableContentType type, int index) const;
    /// -1 for an item that is not of the catalogue.
    int GetContentIndex(const UnlockableContent& content) const;

    /// A saved index that the catalogue lacks reads as 0.
    int GetCurrentUnlockableContentID(UnlockableContentType type) const;
    const UnlockableContent& GetCurrentUnlockableContent(UnlockableContentType type) const;
    void SetCurrentUnlockableContent(UnlockableContentType type, int index);
    void SetCurrentUnlockableContent(const UnlockableContent& content);

    bool IsContentUnlocked(UnlockableContentType type, int index, int rVCountPrice, ClaimType claimType) const;
    bool IsContentUnlocked(UnlockableContentType type, int index) const;
    bool IsContentUnlocked(const UnlockableContent& content) const;
    /// Adds one claim to an item that is not owned, and tells whether its claims have reached the price.
    bool UnlockContent(UnlockableContentType type, int index, int rVCountPrice);
    bool UnlockContent(const UnlockableContent& content);

    /// Among the items for cash that are not owned; null when there is none.
    const UnlockableContent* SelectRandomUnlockableContent(UnlockableContentType type) const;
    const UnlockableContent* UnlockRandomUnlockableContent(UnlockableContentType type);
    bool HasRandomUnlockableContentRemaining(UnlockableContentType type) const;
    int RandomUnlockableContentRemainingCount(UnlockableContentType type) const;

private:
    static void OnNotificationsSet();
    void OnObjectiveProgressSet();
    void SetUnlockFlag(bool& flag, bool value, const Event<>& onRaised);
    std::vector<const UnlockableContent*> UnownedShopItems(UnlockableContentType type) const;

    const GameConfig& m_config;
    const GameAssets& m_assets;
    PlayerPrefDatas m_playerPrefDatas;
};

}  // namespace Quillo
