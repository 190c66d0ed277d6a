#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/core/containers/serializable_dictionary.h"
#include "game/world/currency/currency.h"
#include "game/world/tiles/zones.h"

namespace Quillo {

class PriceCondition;
class TaskBehaviour;
class Tile;
class WarehouseBehaviour;

/// The grid of one world. When it starts it restores the saved tiles, spreading out from the spawn tile. The current
/// one is GameManager::CurrentTilemap().
class Tilemap final : public Component {
public:
    using TileDictionary = SerializableDictionary<Int2, Handle<Tile>>;

    TileDictionary tiles;  ///< Every tile of the world, locked or not.
    int tileUnlockedAmount = 0;
    Int2 spawnPoint;
    Int2 helicopterPoint;
    Int2 bounds;  ///< The extent in tiles.
    int minXTile = 0;
    int minYTile = 0;
    int maxXTile = 0;
    int maxYTile = 0;
    std::vector<ZoneLayer> zoneLayers;
    ZonePricingCoef zonesPricing;
    std::vector<Currency::Type> tilemapCurrencies;  ///< The loot of the world's stations, in the order of the tiles.

    std::vector<Handle<WarehouseBehaviour>> availableWarehouses;  ///< Those on unlocked tiles.

    /// While the saved tiles are being restored.
    static inline ClassWide<bool> loading;
    /// Those whose pad is on show.
    static inline ClassWide<std::vector<Handle<PriceCondition>>> priceConditionsAvailable;

    static inline StaticEvent<Tile&> onTileUnlock;             ///< Restored tiles too.
    static inline StaticEvent<Tile&> onTileAppeared;           ///< At once for a restored tile.
    static inline StaticEvent<TaskBehaviour&> onTaskAppeared;  ///< For each station, after its tile.
    static inline StaticEvent<> onTilemapLoaded;
    /// At the end of a frame in which a tile appeared. Its listeners are dropped with the world.
    static inline StaticEvent<> onNavMeshUpdated;
    /// The saved `lowestTilePriceAvailable` or `hasAvailablePriceCondition` has changed.
    static inline StaticEvent<> onLowestPriceChanged;

    bool Loaded() const { return m_loaded; }

    /// Null where the world has no tile.
    Tile* FindTile(Int2 position) const { return tiles.ValueOr(position); }
    /// The same for the tile under a position in the world.
    Tile* FindTileUnder(Vec3 position) const;
    void LoadTile(Int2 position) const;

    // Where a guidance arrow points on a tile: null where the world has no such tile, or the tile has none.

    /// The first of its tool bench, its warehouse's worker spawn, its first trader, its first interaction and its
    /// first station's target.
    Transform* GetActivityTransform(Int2 position) const;
    Transform* GetToolUpgradeTransform(Int2 position) const;
    Transform* GetWarehouseTransform(Int2 position) const;
    Transform* GetTradeTransform(Int2 position) const;
    Transform* GetInteractTransform(Int2 position) const;
    Transform* GetTaskTransform(Int2 position) const;

    void AddAvailableConditionPrice(PriceCondition& condition);
    void RemoveAvailableConditionPrice(PriceCondition& condition);
    void ConditionPriceUpdated() { RecalculateLowestPrice(); }
    /// Takes a frame for every six pads, and waits while this component is not live.
    void RecalculateLowestPrice();
    /// Only if one has been put off.
    void TryRecalculateLowestPrice();

    void UpdateNavmesh();

private:
    void OnCreate() override;
    void OnEnable() override { TryRecalculateLowestPrice(); }
    void OnStart() override;
    void OnDisable() override { m_recalculation.Stop(); }
    void OnDestroy() override { onNavMeshUpdated.Clear(); }

    void RestoreTiles();
    Routine RecalculateLowestPriceCR();
    Routine ReportNavMeshCR();

    RoutineHandle m_recalculation;
    bool m_loaded = false;
    bool m_navmeshBuilt = false;
    bool shouldUpdateLowestPrice = false;
};

}  // namespace Quillo
