/*
 * Opens a tile depending on other tiles: on how many are unlocked, or on the one at a given
 * position. Both conditions look up the current state in CanUnlock and use their subscription only
 * to trigger a new check. The count is announced as a change of the tile currency and can also be
 * shown on the pad, while the single tile reports through its own unlock event. What they save is
 * the requirement, not the progress.
 */
#include "game/world/tiles/conditions/tile_conditions.h"

#include "game/core/app/application_manager.h"
#include "game/core/save/saved_datas.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {

bool UnlockedTileAmountCondition::CanUnlock() { return GetSavedDatas().UnlockedTiles() >= tilesNeeded; }

void UnlockedTileAmountCondition::Subscribe()
{
    ApplicationManager::onCurrencyChange.Add(this, &UnlockedTileAmountCondition::OnCurrencyChange);
}

void UnlockedTileAmountCondition::Unsubscribe() { ApplicationManager::onCurrencyChange.RemoveAll(this); }

void UnlockedTileAmountCondition::OnCurrencyChange(Currency::Type type, uint64_t)
{
    if (type != Currency::Type::Tile)
        return;
    CheckTile();
    // Null unless the condition is on a pad at the moment.
    if (m_unlocker)
        m_unlocker->RefreshUnlockDisplayText();
}

void UnlockedTileAmountCondition::InitUnlocker(CurrencyTileUnlocker& pad)
{
    pad.Init(GetSavedDatas().UnlockedTiles(), Currency::Type::Tile, CurrencyUnlockerType::Goal, tilesNeeded);
}

void UnlockedTileAmountCondition::UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad)
{
    PadCondition::UpdateCurrencyTileUnlocker(pad);
    // Added after the base call, which clears the pad's listeners at the first showing.
    pad.onTileUnlocked.AddIfAbsent(this, &UnlockedTileAmountCondition::CheckTile);
    pad.RefreshUnlockDisplayText();
}

UnlockConditionSave& UnlockedTileAmountCondition::GetSaveClass()
{
    auto& record = static_cast<UnlockedTileAmountConditionSave&>(PadCondition::GetSaveClass());
    record.tilesNeeded = tilesNeeded;
    return record;
}

void UnlockedTileAmountCondition::LoadFromSaveData(const UnlockConditionSave& saveData,
                                                   const UnlockConditionSave* oldData)
{
    PadCondition::LoadFromSaveData(saveData, oldData);
    tilesNeeded = static_cast<const UnlockedTileAmountConditionSave&>(saveData).tilesNeeded;
}

bool UnlockedTileCondition::CanUnlock()
{
    if (const Tile* tile = linkedTile->tilemap->FindTile(tilePosition))
        return tile->IsUnlocked();
    // A tile that the map does not hold is judged by its saved record; with no record either, the
    // condition does not pass.
    const TileSave* former = GetSavedDatas().tileSave.Find(tilePosition);
    return former && former->unlocked;
}

void UnlockedTileCondition::Subscribe()
{
    // Kept so that Unsubscribe reaches the same tile even if tilePosition has been loaded anew
    // since. Without a tile there is no event, and only a check started elsewhere can find the
    // condition fulfilled.
    m_awaited = linkedTile->tilemap->FindTile(tilePosition);
    if (m_awaited)
        m_awaited->onUnlock.Add(this, &UnlockedTileCondition::CheckTile);
}

void UnlockedTileCondition::Unsubscribe()
{
    if (m_awaited)
        m_awaited->onUnlock.RemoveAll(this);
}

UnlockConditionSave& UnlockedTileCondition::GetSaveClass()
{
    auto& record = static_cast<UnlockedTileConditionSave&>(UnlockCondition::GetSaveClass());
    record.tilePosition = tilePosition;
    return record;
}

void UnlockedTileCondition::LoadFromSaveData(const UnlockConditionSave& saveData, const UnlockConditionSave* oldData)
{
    UnlockCondition::LoadFromSaveData(saveData, oldData);
    tilePosition = static_cast<const UnlockedTileConditionSave&>(saveData).tilePosition;
}

}  // namespace Quillo
