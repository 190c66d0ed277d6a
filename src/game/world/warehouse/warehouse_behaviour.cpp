/*
 * Runs a warehouse's workers, stock limits, display and upgrades. LoadFrom links the tile through
 * Initialize, restores stock and workers, then credits the time away. A worker's level sets the
 * limit of his currency, so hiring and upgrading end in RecalculateInventoryLimit, which also
 * refreshes the display and the crates. Once linked, stock changes come back through
 * OnInventoryChanged, which writes the tile's record. The income estimates go into the game's
 * datas and are read again by the next load, so CalculateOfflineEarnings has to run before they
 * are renewed.
 */
#include "game/world/warehouse/warehouse_behaviour.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/worker/worker_character.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/notifications/local_notification_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/ui/displays/warehouse_display.h"
#include "game/world/currency/inventory.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/upgrades/idle_arcade_utils.h"
#include "game/world/warehouse/offline_rate.h"
#include "game/world/warehouse/warehouse_upgradable.h"
#include "game/world/world_offline_earning_manager.h"

namespace Quillo {
namespace {

using namespace std::chrono_literals;
using Helpers::IdleArcadeUtils::ComputeWorkerCapacityFromProgress;

// Also the level of a restored worker whose record holds none; one hired through Upgrade starts a
// level lower.
constexpr int kFreeWorkerLevel = 1;
constexpr int kHiredWorkerLevel = 0;

}  // namespace

// Relays stock changes to the static event only for a warehouse with a door, the kind that
// exchanges loot.
void WarehouseBehaviour::OnCreate()
{
    if (m_doorTransform)
        m_inventory->onCurrencyChange.Add(this, &WarehouseBehaviour::RaiseAnyCurrencyChange);
}

void WarehouseBehaviour::OnStart()
{
    // Once the world has put its tiles in place.
    if (m_doorTransform)
        m_doorLocalVal = m_doorTransform->LocalPosition().y;
}

void WarehouseBehaviour::OnDisable()
{
    UpgradableElement::OnDisable();
    if (m_isInit)
        UnsubscribeFromWorld();
}

void WarehouseBehaviour::OnDestroy()
{
    m_doorTween.Kill();
    // A warehouse that never showed was never disabled, and the world's events outlive it.
    UnsubscribeFromWorld();
}

// Runs from both OnDisable and OnDestroy, so removing a listener that is already gone has to be
// harmless. The tile and the inventory are checked because either handle may be empty by then, and
// the tile is empty until Initialize.
void WarehouseBehaviour::UnsubscribeFromWorld()
{
    if (m_tile)
        m_tile->onAppeared.Remove(this, &WarehouseBehaviour::OnTileAppeared);
    if (m_inventory)
        m_inventory->onCurrencyChange.Remove(this, &WarehouseBehaviour::OnInventoryChanged);
    Tilemap::onTaskAppeared.Remove(this, &WarehouseBehaviour::OnTaskAppeared);
    Tilemap::onTilemapLoaded.Remove(this, &WarehouseBehaviour::EstimateOfflineEarningRates);
}

// Null when the currency has no worker; the other methods use that as their test of whether one is
// hired.
WorkerCharacter* WarehouseBehaviour::WorkerOf(Currency::Type currency) const
{
    return m_workersByCurrency.ValueOr(currency);
}

bool WarehouseBehaviour::IsAccepted(Currency::Type currency) const { return Contains(acceptedCurrencies, currency); }

void WarehouseBehaviour::Initialize(Tile& linkedTile)
{
    // Sets the flag and tests its old value in one step, so a second call can neither subscribe
    // twice nor list the stations twice.
    if (std::exchange(m_isInit, true))
        return;
    // Has to be set before ListTargetTasks, which reaches the tilemap through it.
    m_tile = &linkedTile;
    linkedTile.onAppeared.Add(this, &WarehouseBehaviour::OnTileAppeared);
    ListTargetTasks();
    // No worker exists yet, so this sets no limits; it refreshes the display, which takes one from
    // the pool.
    for (const Currency::Type currency : acceptedCurrencies)
        RecalculateInventoryLimit(currency);
    InitUpgradableList();
    // The refresh above may just have taken this display, so it is put away until the trigger
    // below shows it.
    if (m_warehouseDisplay)
        m_warehouseDisplay->Hide(true);

    m_inventory->onCurrencyChange.Add(this, &WarehouseBehaviour::OnInventoryChanged);
    Tilemap::onTaskAppeared.Add(this, &WarehouseBehaviour::OnTaskAppeared);
    Tilemap::onTilemapLoaded.Add(this, &WarehouseBehaviour::EstimateOfflineEarningRates);
    if (m_warehouseDisplayPlayerTrigger) {
        m_warehouseDisplayPlayerTrigger->onTriggerEnter.Add(this, &WarehouseBehaviour::ShowWarehouseDisplay);
        m_warehouseDisplayPlayerTrigger->onTriggerExit.Add(this, &WarehouseBehaviour::HideWarehouseDisplay);
    }
}

// Appends to m_targetTasks without clearing it, so it must run once per warehouse. Without a tile
// or tilemap the lists stay empty, and the income estimates come out as 0.
void WarehouseBehaviour::ListTargetTasks()
{
    const Tilemap* tilemap = m_tile ? m_tile->tilemap.Get() : nullptr;
    if (!tilemap)
        return;
    const Int2 home = TilemapUtilities::WorldPosToTilePos(GetTransform().Position());
    // A 3 by 3 area reaches 1 tile each way: from home (5, 5) the loops visit x 4 to 6 and y 4 to
    // 6, nine tiles with its own.
    const Int2 reach = WorkReach();
    // Locked tiles too: their stations are worked once they appear.
    for (int x = home.x - reach.x; x <= home.x + reach.x; ++x) {
        for (int y = home.y - reach.y; y <= home.y + reach.y; ++y) {
            const Tile* tile = tilemap->FindTile({x, y});
            if (!tile)
                continue;
            for (const Handle<TaskBehaviour>& task : tile->m_linkedTasks)
                if (task && IsAccepted(task->currencyTypeRewarded))
                    m_targetTasks[task->currencyTypeRewarded].push_back(task);
        }
    }
}

// The order matters: linking comes first, then the stock, then the workers with their limits, and
// the offline earnings last, since they depend on both.
void WarehouseBehaviour::LoadFrom(Tile& linkedTile, const TileSave& record)
{
    Initialize(linkedTile);
    if (record.warehouseInventory)
        m_inventory->LoadInventory(record.warehouseInventory);
    for (size_t i = 0; i < record.warehouseWorkerTypes.size(); ++i) {
        // The two lists are paired by index, and the levels may be the shorter one: with three
        // types and two levels, the third worker gets kFreeWorkerLevel.
        const bool hasLevel = i < record.warehouseWorkerLevels.size();
        // Not saved here, because SaveToTile would write a record with only the workers restored
        // so far.
        AddWorker(record.warehouseWorkerTypes[i], hasLevel ? record.warehouseWorkerLevels[i] : kFreeWorkerLevel, false);
    }
    // The default amount is a minimum, not an extra: with 2 set and 1 restored, one more is due.
    while (currentWorkerAmount() < m_defaultWorkerAmount && CanAddWorker())
        AddWorker(kFreeWorkerLevel);
    // Workers must exist by now: a currency without one earns nothing, and their levels have set
    // the limits that cap the takings.
    CalculateOfflineEarnings();
    // A restored tile has appeared before its warehouse listened.
    if (linkedTile.Appeared())
        OnTileAppeared();
}

// Keeps to one worker per accepted currency: a request for another kind, or for one already hired,
// is dropped silently. A currency without a prefab is logged and leaves the warehouse unchanged.
void WarehouseBehaviour::AddWorker(Currency::Type currencyType, int level, bool saveAfterAdding)
{
    if (!IsAccepted(currencyType) || m_workersByCurrency.Contains(currencyType))
        return;
    LocalNotificationManager::PrepareWarehouseNotif();

    const GameAssets::CurrencyAsset* asset = ApplicationManager::Assets().currencyAssetDictionary.Find(currencyType);
    if (!asset || !asset->workerPrefab) {
        Log::Error("No worker is made for {}", NameOf(currencyType));
        return;
    }
    // The callback gives the worker his warehouse and level before Init and SetupTree run. A
    // negative level is raised to 0.
    WorkerCharacter& worker = asset->workerPrefab.Instantiate(m_workerSpawn, [&](WorkerCharacter& made) {
        made.linkedWarehouse = this;
        made.level = std::max(level, 0);
    });
    worker.Init(currencyType);
    worker.SetupTree();
    // Both containers must get the same worker: the vector is what is counted, saved and woken,
    // the dictionary is what finds him by currency.
    m_workers.push_back(&worker);
    m_workersByCurrency[currencyType] = &worker;
    // OnTileAppeared wakes him at the spawn point once the tile shows.
    if (!m_tile || !m_tile->Appeared())
        worker.Sleep();

    // Must follow the registration above, since it finds the worker and his level through
    // WorkerOf.
    RecalculateInventoryLimit(currencyType);
    if (saveAfterAdding)
        SaveToTile();
    EstimateOfflineEarningRate(currencyType);
}

// Goes by the order of acceptedCurrencies, and does nothing when each of them has a worker.
void WarehouseBehaviour::AddWorker(int level)
{
    for (const Currency::Type currency : acceptedCurrencies) {
        if (!m_workersByCurrency.Contains(currency)) {
            AddWorker(currency, level, true);
            return;
        }
    }
}

// Sets the level outright rather than adding to it, and hires at that level if the currency has no
// worker yet.
void WarehouseBehaviour::UpdateWorker(Currency::Type currencyType, int level)
{
    if (WorkerCharacter* worker = WorkerOf(currencyType)) {
        worker->level = level;
        SaveToTile();
        EstimateOfflineEarningRate(currencyType);
    } else {
        AddWorker(currencyType, level, true);
    }
    RecalculateInventoryLimit(currencyType);
}

// Rebuilds the worker lists from the living workers and replaces the stored stock, then has the
// tile apply the save. Without a tile there is nowhere to write, and it does nothing.
void WarehouseBehaviour::SaveToTile() const
{
    if (!m_tile)
        return;
    TileSave& record = m_tile->WarehouseRecord();
    record.warehouseWorkerTypes.clear();
    record.warehouseWorkerLevels.clear();
    for (const Handle<WorkerCharacter>& worker : m_workers) {
        if (!worker)
            continue;
        // Type and level are pushed together, so that index i means the same worker in both lists
        // when LoadFrom pairs them.
        record.warehouseWorkerTypes.push_back(worker->workerCurrency());
        record.warehouseWorkerLevels.push_back(worker->level);
    }
    record.warehouseInventory = m_inventory->GetSaveDictionary();
    m_tile->ApplySave();
}

void WarehouseBehaviour::RecalculateInventoryLimit(Currency::Type currencyType)
{
    // Without a worker the limit stays as it is; the display is refreshed either way.
    if (const WorkerCharacter* worker = WorkerOf(currencyType))
        m_inventory->SetLimit(currencyType, ComputeWorkerCapacityFromProgress(worker->level));
    UpdateWarehouseDisplay(currencyType);
}

// Gives a fraction, not a number out of 100: a stock of 30 with a limit of 120 gives 0.25. A
// missing limit and a limit of 0 both give 0, which avoids the division by zero.
float WarehouseBehaviour::GetFillPercent(Currency::Type currencyType) const
{
    const uint64_t* limit = m_inventory->currenciesLimit.Find(currencyType);
    if (!limit || *limit == 0)
        return 0;
    return float(m_inventory->GetCurrency(currencyType)) / float(*limit);
}

// Works from the rates already stored in the datas, not from a new estimate, and changes the stock
// without feedback.
void WarehouseBehaviour::CalculateOfflineEarnings()
{
    GameDatas& datas = ApplicationManager::Datas();
    const std::chrono::seconds away = WorldOfflineEarningManager::GetOfflineLearningForWorld(datas.currentWorldIndex());
    for (const Currency::Type currency : acceptedCurrencies) {
        const uint64_t rate = datas.currencyOfflineEarningPerMinute().ValueOr(currency);
        // A currency without a worker here has no limit, and would pile up for ever.
        if (rate == 0 || !WorkerOf(currency))
            continue;
        const uint64_t* limit = m_inventory->currenciesLimit.Find(currency);
        // After a full day away the stock is set straight to its limit, however small the rate, as
        // long as it is not 0.
        if (away >= 24h && limit) {
            m_inventory->SetCurrency(currency, *limit, FeedbackFlags::None);
            continue;
        }
        // Fractions of a minute count: 90 seconds at a rate of 20 give 1.5 × 20 = 30.
        const auto minutes = float(away.count()) / 60;
        m_inventory->AddCurrency(currency, SaturatingCast<uint64_t>(minutes * float(rate)), FeedbackFlags::None);
        // The takings are added in full first, so the limit has to be applied afterwards.
        m_inventory->FixLimit(currency);
    }
}

void WarehouseBehaviour::EstimateOfflineEarningRates()
{
    Log::Warning("Estimate offline earnings");
    for (const Currency::Type currency : acceptedCurrencies)
        EstimateOfflineEarningRate(currency);
}

// Overwrites the currency's stored rate instead of adding to it, which fits because a currency
// belongs to one warehouse. With no worker StationCycles is empty, and the rate becomes 0.
void WarehouseBehaviour::EstimateOfflineEarningRate(Currency::Type currencyType)
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    // While the map is still loading the stored rate is left alone, so hiring workers during a
    // load does not replace what CalculateOfflineEarnings is about to read.
    if (!tilemap || !tilemap->Loaded())
        return;
    const GameConfig::IdleArcade& tuning = ApplicationManager::Config().idleArcade;
    ApplicationManager::Datas().currencyOfflineEarningPerMinute()[currencyType] =
        OfflineRatePerMinute(StationCycles(currencyType), tuning.tilemapConfig.tileSize, tuning.maxAiSpeed);
}

std::vector<StationCycle> WarehouseBehaviour::StationCycles(Currency::Type currencyType) const
{
    const WorkerCharacter* worker = WorkerOf(currencyType);
    const std::vector<Handle<TaskBehaviour>>* tasks = m_targetTasks.Find(currencyType);
    if (!worker || !tasks)
        return {};
    // What he can carry at once is all that one robbery brings home.
    const Inventory* pockets = worker->m_characterInventory;
    // Stays null when his inventory has no limit or none for this currency, and the full reward
    // then counts. With a limit of 50, a reward of 80 counts as 50.
    const uint64_t* carried = pockets && pockets->GetLimitType() != Inventory::LimitType::NoLimit
                                  ? pockets->currenciesLimit.Find(currencyType)
                                  : nullptr;
    const Vec2 home(TilemapUtilities::WorldPosToTilePos(GetTransform().Position()));
    std::vector<StationCycle> cycles;
    for (const Handle<TaskBehaviour>& task : *tasks) {
        // Locked tiles were listed too, so they are left out here, at the time of each estimate.
        if (!task || !task->linkedTile || !task->linkedTile->IsUnlocked())
            continue;
        const uint64_t reward = task->baseTaskReward();
        // Cut to whole tiles and raised to at least 1: a distance of 2.8 counts as 2, and a
        // station on the warehouse's own tile as 1.
        const float tiles = Distance(home, Vec2(task->linkedTile->position));
        cycles.push_back({.reward = carried ? std::min(reward, *carried) : reward,
                          .fullTime = task->TaskFullTime(),
                          .distance = std::max(int(tiles), 1)});
    }
    return cycles;
}

// Does not look at which station appeared, so one outside the work area renews the estimates too.
void WarehouseBehaviour::OnTaskAppeared(TaskBehaviour&) { EstimateOfflineEarningRates(); }

// Ends the sleep that AddWorker put on workers made before the tile showed. m_workerSpawn must be
// set if there are workers, since it is dereferenced.
void WarehouseBehaviour::OnTileAppeared()
{
    InitWarehouseDisplay();
    for (const Handle<WorkerCharacter>& worker : m_workers)
        if (worker)
            worker->WakeAt(*m_workerSpawn);
    EstimateOfflineEarningRates();
}

void WarehouseBehaviour::OnInventoryChanged(Currency::Type currency, uint64_t)
{
    SaveToTile();
    UpdateWarehouseDisplay(currency);
}

// If the pool has none to give, the handle stays empty and the next UpdateWarehouseDisplay tries
// again.
void WarehouseBehaviour::InitWarehouseDisplay()
{
    if (m_warehouseDisplay)
        return;
    // Must be assigned before the updates below: UpdateWarehouseDisplay calls this method again,
    // and only the filled handle ends that recursion.
    m_warehouseDisplay = UI::WarehouseDisplayPool::Take();
    if (!m_warehouseDisplay)
        return;
    m_warehouseDisplay->Init(acceptedCurrencies, m_currencyTransform);
    for (const Currency::Type currency : acceptedCurrencies)
        UpdateWarehouseDisplay(currency);
}

void WarehouseBehaviour::UpdateWarehouseDisplay(Currency::Type currencyType)
{
    InitWarehouseDisplay();
    if (m_warehouseDisplay) {
        // Without a worker the currency is passed as not available, with zeros in place of stock
        // and limit.
        if (WorkerOf(currencyType))
            m_warehouseDisplay->UpdateCurrency(currencyType, true, m_inventory->GetCurrency(currencyType),
                                               m_inventory->currenciesLimit.ValueOr(currencyType));
        else
            m_warehouseDisplay->UpdateCurrency(currencyType, false, 0, 0);
    }
    // Outside the check above, so the crates follow the stock even when no display could be had.
    UpdateCrates();
}

// Sums stock and limits over the accepted currencies that have a limit; stock without a limit does
// not count towards the fill.
void WarehouseBehaviour::UpdateCrates()
{
    m_maxLimit = 0;
    m_actualCapacity = 0;
    for (const Currency::Type currency : acceptedCurrencies) {
        if (const uint64_t* limit = m_inventory->currenciesLimit.Find(currency)) {
            m_maxLimit = SaturatingAdd(m_maxLimit, *limit);
            m_actualCapacity = SaturatingAdd(m_actualCapacity, m_inventory->GetCurrency(currency));
        }
    }
    const float fill = m_maxLimit > 0 ? float(m_actualCapacity) / float(m_maxLimit) : 0;
    const auto count = float(m_crates.size());
    // Crate i shows once the fill reaches (i + 1) / count. Stock 90 of 150 is 0.6, so of four
    // crates the first two (0.25 and 0.5) show, while 0.75 and 1 do not. The last one needs a full
    // warehouse.
    for (size_t i = 0; i < m_crates.size(); ++i)
        if (m_crates[i])
            m_crates[i]->Show(m_maxLimit > 0 && float(i + 1) / count <= fill, false);
}

void WarehouseBehaviour::ShowWarehouseDisplay()
{
    if (m_warehouseDisplay)
        m_warehouseDisplay->Show();
}

void WarehouseBehaviour::HideWarehouseDisplay()
{
    if (m_warehouseDisplay)
        m_warehouseDisplay->Hide(false);
}

void WarehouseBehaviour::InitUpgradableList()
{
    UpgradableElement::InitUpgradableList();
    for (const Currency::Type currency : acceptedCurrencies)
        m_upgradableList.push_back(std::make_unique<WarehouseUpgradable>(currency, *this));
}

// Hires if the line's currency has no worker and otherwise leaves the raise to the line itself. A
// line that is not in this warehouse's own list is ignored without an event.
void WarehouseBehaviour::Upgrade(IUpgradable& upgradable)
{
    const auto* line = dynamic_cast<WarehouseUpgradable*>(&upgradable);
    if (!line || std::ranges::none_of(m_upgradableList, [&](const auto& own) { return own.get() == line; }))
        return;
    const Currency::Type currency = line->currencyType;
    const Int2 tile = TilePosition();
    if (WorkerOf(currency)) {
        upgradable.Upgrade();
    } else {
        AddWorker(currency, kHiredWorkerLevel, true);
        // The level is written out as text and has to match kHiredWorkerLevel.
        AnalyticsManager::SendEvent("worker_unlocked", {{"currency_type", currency}, {"worker_level", "0"}});
        onWorkerUnlockDone.Raise();
        onPlayerWorkerUnlock.Raise(tile);
    }
    onWarehouseCurrencyUpgrade.Raise(tile, currency);
}

}  // namespace Quillo
