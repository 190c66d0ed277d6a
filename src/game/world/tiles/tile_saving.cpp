/*
 * Restores a tile from its saved record and writes it back when something has changed. Load takes
 * the record of the current world, rebuilds the condition chain in Restore, hands the data to the
 * warehouse, unlocks what is due, goes on to the surrounding tiles and ends in CheckSave.
 * m_saveData is the tile's working copy, and ApplySave puts it into the game's datas.
 */
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/conditions/saved_chain.h"
#include "game/world/tiles/conditions/unlock_condition.h"
#include "game/world/tiles/tile.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

const TileSave* FindRecord(Int2 position)
{
    const GameDatas& datas = ApplicationManager::Datas();
    const int world = datas.currentWorldIndex();
    return HasIndex(datas.tileSaves, world) ? datas.tileSaves[world].Find(position) : nullptr;
}

}  // namespace

void Tile::Load()
{
    // The flag is set before any work, so a call that comes back to this tile during its own load
    // returns at once.
    if (std::exchange(m_loaded, true))
        return;
    GetObject().SetActive(true);

    if (const TileSave* record = FindRecord(position))
        Restore(*record);
    // Has to follow Restore, which replaces the whole of m_saveData.
    if (m_linkedWarehouse)
        m_linkedWarehouse->LoadFrom(*this, m_saveData);
    if (CheckUnlockConditions())
        Unlock(true);
    LoadSurroundingTiles();
    CheckSave();
}

void Tile::Restore(TileSave record)
{
    // Copied before the version check can replace them, because RebuildChain needs the entries as
    // they were saved.
    const std::vector<std::string> formerEntries = record.unlockConditions;
    // With a record of version 1 and a tile of version 2, the tile's own conditions replace the
    // saved ones, and the unlock survives only if keepUnlockOnNewVersion is set. m_dirty then
    // makes CheckSave write the result.
    if (record.saveVersion < saveVersion) {
        record.unlocked = record.unlocked && keepUnlockOnNewVersion;
        record.unlockConditions = m_saveData.unlockConditions;
        record.saveVersion = saveVersion;
        m_dirty = true;
    }
    m_saveData = std::move(record);
    if (!RebuildChain(*this, m_saveData.unlockConditions, formerEntries))
        m_saveData.lastPrioIndex = -1;

    // A record newer than the tile passes its version on, so CheckSave sees no difference in it.
    saveVersion = m_saveData.saveVersion;
    m_lastPrioIndex = m_saveData.lastPrioIndex;
    if (m_saveData.unlocked)
        Unlock(true);
}

void Tile::CheckSave()
{
    const bool differs = m_saveData.unlocked != m_unlocked || m_saveData.saveVersion != saveVersion ||
                         m_saveData.unlockConditions.size() != unlockConditions.size() ||
                         m_saveData.lastPrioIndex != m_lastPrioIndex;
    if (std::exchange(m_dirty, false) || differs)
        Save();
}

void Tile::Save()
{
    m_saveData.saveVersion = saveVersion;
    // The record is marked before the callback runs, so a Save from inside it would not count the
    // unlock twice. A restored tile is already marked and is not counted again.
    const bool wasUnlocked = std::exchange(m_saveData.unlocked, m_unlocked);
    if (m_unlocked && !wasUnlocked)
        OnFirstRecordedUnlock();
    m_saveData.lastPrioIndex = m_lastPrioIndex;
    m_saveData.unlockConditions = WriteConditions();
    ApplySave();
}

void Tile::OnFirstRecordedUnlock() const
{
    ApplicationManager::Datas().achievementStats().IncrementCurrencyGained(Currency::Type::Tile, 1);
    // A tile with a surprise of its own is no moment to ask for a rating.
    if (onUnlocked.Count() == 0)
        ApplicationManager::ShowRatebox();
    else
        onUnlocked.Raise();
}

std::vector<std::string> Tile::WriteConditions() const
{
    std::vector<std::string> entries;
    entries.reserve(unlockConditions.size());
    // A null condition still takes up an empty entry, which keeps each text at the index of its
    // condition.
    for (const Handle<UnlockCondition>& condition : unlockConditions)
        entries.push_back(condition ? ToJson(condition->GetSaveClass()) : "");
    return entries;
}

void Tile::ApplySave() const
{
    GameDatas& datas = ApplicationManager::Datas();
    const int world = datas.currentWorldIndex();
    // Fills the gap up to the current world: with no entries and world 2, three are added.
    while (datas.tileSaves.Count() <= world)
        datas.tileSaves.Add({});
    datas.tileSaves[world][position] = m_saveData;
}

}  // namespace Quillo
