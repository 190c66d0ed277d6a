#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/world/tiles/tile_save.h"
#include "game/world/tiles/zones.h"

namespace Quillo {

class AInteractBehaviour;
class CurrencyTileUnlocker;
class TaskBehaviour;
class Tilemap;
class ToolUpgradeBehaviour;
class TradeBehaviour;
class UnlockCondition;
class WarehouseBehaviour;

enum class TileOrientation { North, Est, South, West };

/// One square of a world. It is hidden until a neighbour unlocks, then loaded (it shows its pad), then unlocked when
/// its chain of conditions passes, and has appeared once its model has grown to size. It never locks again.
class Tile : public Component {
public:
    Int2 position;
    TileOrientation orientation = TileOrientation::North;
    Handle<Tilemap> tilemap;
    int saveVersion = 0;  ///< Raise it to make saved games take newly authored conditions.
    bool keepUnlockOnNewVersion = true;
    Color m_tileColor;           ///< On the map.
    Vec3 m_spawnOffset;          ///< From the centre, where a character is put down.
    Handle<Object> m_model;      ///< Shown from the unlock on, with everything that stands on the tile.
    Handle<Object> m_colliders;  ///< Switched on when it has appeared.
    /// An OR of AND groups, read from left to right. An empty chain passes; an empty entry keeps the tile locked.
    std::vector<Handle<UnlockCondition>> unlockConditions;
    std::vector<TileZoneInfos> zoneInfos;  ///< By layer.
    Event<> onStart;                       ///< At every unlock, a restored one too, before the model shows.
    Event<> onUnlocked;                    ///< Once in a game: when the tile is first recorded as unlocked.

    // What stands on the tile: see UpdateLinkedInteractions().
    std::vector<Handle<TaskBehaviour>> m_linkedTasks;
    std::vector<Handle<TradeBehaviour>> m_linkedTrades;
    std::vector<Handle<AInteractBehaviour>> m_linkedInteractBehaviours;
    Handle<WarehouseBehaviour> m_linkedWarehouse;
    Handle<ToolUpgradeBehaviour> m_linkedToolUpgrade;

    Event<> onUnlock;  ///< At the end of Unlock().
    Event<> onAppeared;

    bool IsLoaded() const { return m_loaded; }
    bool IsUnlocked() const { return m_unlocked; }
    bool Appeared() const { return m_appeared; }
    /// The pad, which is made on first need and only hidden afterwards.
    CurrencyTileUnlocker* GetCurrencyTileUnlocker() const { return m_currencyTileUnlocker; }
    bool HasDisplayedCondition() const { return m_currencyTileUnlocker; }

    /// Within this world; -1 for none.
    int ZoneIn(int layer) const;
    /// Counted on from the zones of the earlier worlds.
    int GetZoneIndex(int layer) const;
    /// "Unknown" for none.
    std::string GetZoneName(int layer) const;

    /// The last step of building a tile: links it with what stands on it.
    void UpdateLinkedInteractions();

    /// Restores the saved record and, if that unlocks the tile, its neighbours in turn. Once.
    void Load();
    void LoadSurroundingTiles() const;

    /// Whether the chain passes now. The conditions in its way begin to listen, and bid for the pad. False for an
    /// unlocked tile.
    bool CheckUnlockConditions();
    /// For a condition whose event has come.
    void CheckAndUnlock();
    void Unlock(bool instant);

    void OnFirstConditionFailed(int index);
    void DisplayConditionOfIndex(int index);

    /// Saves if the record is out of date.
    void CheckSave();
    /// Brings the record up to date and applies it.
    void Save();
    /// Puts the record into the saved state, which takes it to the file with its next write.
    void ApplySave() const;
    /// The part of the record that its warehouse writes before applying it.
    TileSave& WarehouseRecord() { return m_saveData; }

protected:
    virtual void OnAppeared();
    virtual void AppearAnimation();

private:
    void OnCreate() override;

    UnlockCondition* ConditionAt(int index) const;
    bool Evaluate(UnlockCondition& condition, int index);
    void ReportUnlock() const;
    void CreditTileCurrency(bool instant) const;

    void Restore(TileSave record);
    std::vector<std::string> WriteConditions() const;
    void OnFirstRecordedUnlock() const;

    Handle<CurrencyTileUnlocker> m_currencyTileUnlocker;
    TileSave m_saveData;
    int m_lastPrioIndex = -1;  ///< The condition that owns the pad.
    bool m_loaded = false;
    bool m_unlocked = false;
    bool m_appeared = false;
    bool m_dirty = false;
};

}  // namespace Quillo
