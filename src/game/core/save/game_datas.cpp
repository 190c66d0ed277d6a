/*
 * Loads the saved state, completes it for the present assets and writes it back when it has
 * changed. Control runs from LoadDatas through OnCloudDatasLoaded to Initialize, and SaveDatas
 * does nothing until the last of these has raised `isInitialized`. The setters here change the
 * record, raise `dirty` so that the next save writes it, and then tell listeners through static
 * events.
 */
#include "game/core/save/game_datas.h"

#include "engine/base/saturate.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/notifications/local_notification_manager.h"
#include "game/core/save/save_file.h"

namespace Quillo {
namespace {

constexpr uint32_t kSecondsADay = 24 * 60 * 60;

// Takes a const or a mutable record, so that one lookup serves both the query and the change. Null
// if the world or the city is missing.
auto* FindCity(auto& record, int worldIndex, int cityIndex)
{
    auto* world = record.currentGangInCitiesDictionnary.Find(worldIndex);
    return world ? TryAt(world->gangIndexes, cityIndex) : nullptr;
}

}  // namespace

GameDatas::GameDatas(const GameConfig& config, const GameAssets& assets) : m_config(config), m_assets(assets) {}

void GameDatas::WhenInitialized(Callback<> callback)
{
    if (isInitialized)
        callback();
    else
        onDatasInitialized.Add(std::move(callback));
}

void GameDatas::LoadDatas()
{
    m_playerPrefDatas = PlayerPrefDatas::LoadDatas();
    SaveFile::LoadCloudDatas({this, &GameDatas::OnCloudDatasLoaded});
}

void GameDatas::OnCloudDatasLoaded(std::optional<SavedDatas> record)
{
    if (record) {
        // A given record is migrated and written here, because only the other branch goes through
        // SaveFile::LoadDatas, which does both itself.
        m_savedDatas = *std::move(record);
        m_savedDatas.UpdateSaveDatas(m_assets);
        SaveFile::SaveData(m_savedDatas);
    } else {
        m_savedDatas = SaveFile::LoadDatas(m_assets);
    }
    // The event belongs to the common base, so one handler covers the observed lists together.
    ObservedListBase::OnObservedListUpdated.Add(this, [this] { dirty = true; });
    onLoadComplete.Raise();
}

void GameDatas::Initialize()
{
    // A record without a list of tile saves hands its single former one to world 0. This must come
    // before the filling below: with 3 levels, the former save lands at index 0 and two empty ones
    // follow.
    if (tileSaves.Count() == 0)
        tileSaves.Add(formerTileSave());
    while (tileSaves.size() < m_assets.Levels().size())
        tileSaves.Add({});

    // Goes by the assets and the enum, not by the record, so that a currency or tool the record
    // has never held gets its entry too.
    for (const auto& [type, asset] : m_assets.currencyAssetDictionary) {
        currencyDictionary().Add(type, 0);
        currenciesLevelsDictionary().Add(type, 0);
    }
    for (const ToolType tool : ValuesOf<ToolType>())
        toolsLevelsDictionary().Add(tool, 0);
    achievementStats().Initialize(m_assets);

    // Sessions without a stored version mark an old record: 4 sessions and an empty version
    // complete the tutorial, while a new record with 0 sessions does not.
    const bool playedBeforeVersionsWereStored = sessionCount() != 0 && appVersion().empty();
    if (playedBeforeVersionsWereStored)
        haveCompleteTutorial.Set(true);

    // The flag rises after the event, so a SaveDatas called from a handler returns early and its
    // changes wait for a later save.
    onDatasInitialized.Raise();
    isInitialized = true;
}

void GameDatas::SaveDatas()
{
    // The write is the last operand, so it is tried only for an initialised, dirty state. The
    // settings mirror follows only when it succeeds.
    if (!isInitialized || !dirty || !SaveFile::SaveData(m_savedDatas))
        return;
    m_playerPrefDatas.SaveDatas();
    dirty = false;
}

void GameDatas::SetUnlockedTiles(uint64_t count)
{
    // Tiles are counted as a currency. A change inside a table does not mark the state, hence the
    // explicit `dirty`.
    currencyDictionary()[Currency::Type::Tile] = count;
    dirty = true;
}

void GameDatas::SetAllowRandomPopupSpawn(bool allow)
{
    SetUnlockFlag(m_savedDatas.allowRandomPopupSpawn, allow, onAllowRandomPopup);
}

void GameDatas::SetTutorialChapterIndex(int index)
{
    if (index < 0)
        return;
    dirty = true;
    // With 3 chapters, index 3 ends the tutorial and the stored chapter stays as it was.
    if (!HasIndex(m_assets.tutorialChapterList, index)) {
        haveCompleteTutorial.Set(true);
        return;
    }
    m_savedDatas.tutorialChapterIndex = index;
    onTutorialChapterUpdated.Raise();
    // Comes after the chapter is stored, because the step is checked against the current chapter.
    SetTutorialStepIndex(0);
}

void GameDatas::SetTutorialStepIndex(int index)
{
    const TutorialChapter* chapter = TryAt(m_assets.tutorialChapterList, TutorialChapterIndex());
    if (!chapter || index >= std::ssize(chapter->tutorialStepArray))
        return;
    dirty = true;
    m_savedDatas.tutorialStepIndex = index;
    onTutorialStepUpdated.Raise();
}

bool GameDatas::HasDailyGiftAvailable() const
{
    // Saturation matters when the device clock has been set back: the difference is then 0, not a
    // huge wrapped number, and no gift is due. A gift taken at 100000 is due again at 186400.
    return SaturatingSubtract(ApplicationManager::DeviceTime(), lastDailyGiftDate()) >= kSecondsADay;
}

void GameDatas::UpdateLastDailyGiftDate() { lastDailyGiftDate.Set(ApplicationManager::DeviceTime()); }

bool GameDatas::IsCityClaimed(int worldIndex, int cityIndex) const
{
    const int* gang = FindCity(m_savedDatas, worldIndex, cityIndex);
    return gang && *gang == GangIndexes::kPlayersGang;
}

void GameDatas::ChangeCityGangIndex(int worldIndex, int cityIndex, int newGangIndex)
{
    if (int* gang = FindCity(m_savedDatas, worldIndex, cityIndex)) {
        *gang = newGangIndex;
        // Raised even if the gang is the same as before; an unknown city raises nothing.
        onCityClaimed.Raise(worldIndex, cityIndex);
    }
}

void GameDatas::OnNotificationsSet() { LocalNotificationManager::OnNotificationSettingChanged(); }

void GameDatas::OnObjectiveProgressSet()
{
    if (objectiveIndex() < std::ssize(m_assets.objectiveScriptable.objectiveList))
        onObjectiveProgressUpdated.Raise();
}

void GameDatas::SetUnlockFlag(bool& flag, bool value, const Event<>& onRaised)
{
    // Stores and compares in one step. Clearing a flag marks the state dirty but raises no event.
    if (std::exchange(flag, value) == value)
        return;
    dirty = true;
    if (value)
        onRaised.Raise();
}

}  // namespace Quillo
