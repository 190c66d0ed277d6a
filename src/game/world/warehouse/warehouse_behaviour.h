#pragma once

#include "engine/base/containers.h"
#include "engine/motion/tween.h"
#include "engine/physics/contact.h"
#include "engine/scene/routine.h"
#include "game/world/currency/currency.h"
#include "game/world/currency/incremental_spend.h"
#include "game/world/upgrades/upgradable_element.h"

#include <algorithm>

namespace Quillo {

class Character;
class Inventory;
class PlayerTrigger;
class TaskBehaviour;
class Tile;
class TransformTweenAnim;
class WorkerCharacter;
struct StationCycle;
struct TileSave;

namespace UI {
class WarehouseDisplay;
}

/// A depot on a tile that holds loot of up to three kinds, and hires a worker for each to fill it. Its stock flows out
/// to the player, and in from its workers, in growing steps while they stand at its door; while the game is closed
/// the workers' estimated takings pile up. The door opens for the first visitor and closes behind the last, and the
/// crates inside show how full it is.
class WarehouseBehaviour final : public UpgradableElement, public TriggerListener {
public:
    enum class DoorAxis { X, Y, Z };

    int m_defaultWorkerAmount = 0;          ///< Hired for free when the tile loads.
    Handle<Inventory> m_inventory;          ///< The stock, limited by the workers' levels.
    Handle<Transform> m_currencyTransform;  ///< Where loot lands and leaves; the display floats over it.
    Handle<Transform> m_workerSpawn;        ///< Inside the exchange volume.
    int m_xSize = 3;                        ///< Tiles of the work area.
    int m_ySize = 3;
    std::vector<Currency::Type> acceptedCurrencies;  ///< Three at most, each given to no other warehouse.
    Handle<Transform> m_doorTransform;               ///< Without a door nothing is exchanged.
    float m_doorOffset = 2;                          ///< Units it rises to open.
    DoorAxis m_doorAxis = DoorAxis::Y;               ///< Kept with the door; it always moves upwards.
    std::vector<Handle<TransformTweenAnim>> m_crates;
    Handle<PlayerTrigger> m_warehouseDisplayPlayerTrigger;

    static inline StaticEvent<> onPlayerExit;
    static inline StaticEvent<> onAnyWarehouseCurrencyChange;
    static inline StaticEvent<> onWorkerUnlockDone;
    // With the warehouse's tile.
    static inline StaticEvent<Int2> onPlayerWorkerUnlock;
    static inline StaticEvent<Int2, Currency::Type> onWarehouseCurrencyUpgrade;

    Inventory& inventory() const { return *m_inventory; }
    Transform* workerSpawn() const { return m_workerSpawn; }
    Tile* linkedTile() const { return m_tile; }
    int defaultWorkerAmount() const { return m_defaultWorkerAmount; }
    int currentWorkerAmount() const { return int(m_workers.size()); }
    WorkerCharacter* WorkerOf(Currency::Type currency) const;
    /// How many tiles its work area reaches out from its own, across and along.
    Int2 WorkReach() const { return {std::max(m_xSize / 2, 1), std::max(m_ySize / 2, 1)}; }
    /// The stations that its worker of that currency may rob; made on first use.
    std::vector<Handle<TaskBehaviour>>& TargetTasks(Currency::Type currency) { return m_targetTasks[currency]; }
    uint64_t maxLimit() const { return m_maxLimit; }
    uint64_t actualCapacity() const { return m_actualCapacity; }

    /// Links it with its tile, once.
    void Initialize(Tile& linkedTile);
    /// What the tile's load does with a warehouse: link, restore the stock and the workers, hire the free ones and
    /// add what they earned while the player was away.
    void LoadFrom(Tile& linkedTile, const TileSave& record);

    /// Only for an accepted currency without a worker.
    void AddWorker(Currency::Type currencyType, int level, bool saveAfterAdding);
    /// For the first accepted currency without one, saved.
    void AddWorker(int level);
    bool CanAddWorker() const { return m_workers.size() < acceptedCurrencies.size(); }
    void UpdateWorker(Currency::Type currencyType, int level);
    void RecalculateInventoryLimit(Currency::Type currencyType);
    /// Of its limit; 0 without one.
    float GetFillPercent(Currency::Type currencyType) const;

    void CalculateOfflineEarnings();
    void EstimateOfflineEarningRates();
    void EstimateOfflineEarningRate(Currency::Type currencyType);

    void InitWarehouseDisplay();
    void UpdateWarehouseDisplay(Currency::Type currencyType);
    void ShowWarehouseDisplay();
    void HideWarehouseDisplay();

    void InitUpgradableList() override;
    /// Hires, or raises the level of, the line's worker; the popup has taken the price.
    void Upgrade(IUpgradable& upgradable) override;

private:
    using Spends = Dictionary<Currency::Type, IncrementalSpend>;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnTileAppeared();
    void OnInventoryChanged(Currency::Type currency, uint64_t amount);
    void OnTaskAppeared(TaskBehaviour& task);
    void RaiseAnyCurrencyChange(Currency::Type, uint64_t) { onAnyWarehouseCurrencyChange.Raise(); }
    void UnsubscribeFromWorld();
    /// The stations of the accepted currencies on the tiles of the work area, locked or not.
    void ListTargetTasks();
    /// One for each listed station of that currency on an unlocked tile; none without its worker.
    std::vector<StationCycle> StationCycles(Currency::Type currencyType) const;
    void SaveToTile() const;
    bool IsAccepted(Currency::Type currency) const;

    void MoveDoor(bool open);
    void UpdateCrates();
    Routine ExchangeCR();
    /// One currency of one visitor; false once its source is empty.
    bool Exchange(Character& character, Currency::Type currency, IncrementalSpend& spend);
    Spends MakeSpends(Character& character);

    Dictionary<Handle<Character>, Spends> m_charactersInWarehouse;
    Dictionary<Currency::Type, Handle<WorkerCharacter>> m_workersByCurrency;
    std::vector<Handle<WorkerCharacter>> m_workers;
    Dictionary<Currency::Type, std::vector<Handle<TaskBehaviour>>> m_targetTasks;
    Handle<UI::WarehouseDisplay> m_warehouseDisplay;
    Handle<Tile> m_tile;
    RoutineHandle m_exchange;
    Tween m_doorTween;
    uint64_t m_maxLimit = 0;
    uint64_t m_actualCapacity = 0;
    float m_doorLocalVal = 0;  ///< The door's closed height over its parent.
    bool m_isInit = false;
};

}  // namespace Quillo
