/*
 * Two unlock conditions that look at other tiles: one compares a count with a goal and can show it
 * on the pad, the other waits for a single tile and has no display of its own.
 */
#pragma once

#include "game/world/currency/currency.h"
#include "game/world/tiles/conditions/unlock_condition.h"

namespace Quillo {

/// Passes when enough tiles of the world are unlocked.
class UnlockedTileAmountCondition final : public PadCondition {
public:
    uint64_t tilesNeeded = 1;
    // Not part of the save record, so loading leaves it as it is.
    bool m_displayOnTile = false;  ///< Counts them on the pad.

    UnlockedTileAmountCondition() : PadCondition(ConditionClass::UnlockedTileAmount) {}

    bool CanUnlock() override;
    int GetDisplayPriority() const override { return m_displayOnTile ? 1 : kNeverShown; }
    void UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad) override;
    UnlockConditionSave& GetSaveClass() override;
    void LoadFromSaveData(const UnlockConditionSave& saveData, const UnlockConditionSave* oldData) override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void InitUnlocker(CurrencyTileUnlocker& pad) override;
    void OnCurrencyChange(Currency::Type type, uint64_t total);
};

/// Passes when another tile is unlocked.
class UnlockedTileCondition final : public UnlockCondition {
public:
    // A position can be saved, and can name a tile that the map does not hold.
    Int2 tilePosition;

    UnlockedTileCondition() : UnlockCondition(ConditionClass::UnlockedTile) {}

    bool CanUnlock() override;
    UnlockConditionSave& GetSaveClass() override;
    void LoadFromSaveData(const UnlockConditionSave& saveData, const UnlockConditionSave* oldData) override;

private:
    void Subscribe() override;
    void Unsubscribe() override;

    // The tile subscribed to, null when the map has none at tilePosition.
    Handle<Tile> m_awaited;
};

}  // namespace Quillo
