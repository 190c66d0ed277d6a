/*
 * Runs the grid of a world: it restores the tiles from the spawn tile, finds the places that
 * guidance arrows point to, and keeps the lowest price on show up to date. Price pads register
 * through AddAvailableConditionPrice, and each change of that list restarts a routine that walks
 * it over several frames and stores the result in the game's datas. If the map is not live, the
 * request is kept in shouldUpdateLowestPrice until OnEnable or OnStart takes it up.
 */
#include "game/world/tiles/tilemap.h"

#include "engine/navigation/nav_mesh.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/conditions/price_condition.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

constexpr size_t kPricesPerFrame = 6;

/// Stores a value only when it differs, and tells whether it did.
template <class T>
bool Change(SavedValue<T>& saved, T value)
{
    // Returning early spares the write, and lets the caller raise its event only for a real
    // change.
    if (saved() == value)
        return false;
    saved.Set(value);
    return true;
}

}  // namespace

void Tilemap::OnCreate() { NavMesh::Clear(); }

void Tilemap::OnStart()
{
    loading = true;
    m_recalculation.Stop();
    // The list is static and not this map's own, so it is emptied before the restored tiles can
    // add their pads.
    priceConditionsAvailable->clear();

    RestoreTiles();
    m_loaded = true;
    onTilemapLoaded.Raise();

    GameManager::Instance()->InitTutorial();
    // Picks up a request that was put off while the map was not live. The loading flag drops only
    // after this, so listeners of onTilemapLoaded still see it set.
    TryRecalculateLowestPrice();
    loading = false;
}

void Tilemap::RestoreTiles()
{
    // The count is of this world alone: each restored tile adds itself.
    ApplicationManager::SetCurrency(Currency::Type::Tile, 0, FeedbackFlags::None);
    if (Tile* spawn = FindTile(spawnPoint)) {
        // Load comes first so that a saved record is applied. The unlock after it opens the spawn
        // tile even in a new game, where there is no record.
        spawn->Load();
        spawn->Unlock(true);
    }
}

Tile* Tilemap::FindTileUnder(Vec3 position) const { return FindTile(TilemapUtilities::WorldPosToTilePos(position)); }

template <class T>
Transform* TransformOf(const Handle<T>& linked)
{
    return linked ? &linked->GetTransform() : nullptr;
}

template <class T>
Transform* FirstOf(const std::vector<Handle<T>>& linked)
{
    for (const Handle<T>& each : linked) {
        if (each)
            return &each->GetTransform();
    }
    return nullptr;
}

Transform* Tilemap::GetToolUpgradeTransform(Int2 position) const
{
    const Tile* tile = FindTile(position);
    return tile ? TransformOf(tile->m_linkedToolUpgrade) : nullptr;
}

Transform* Tilemap::GetWarehouseTransform(Int2 position) const
{
    const Tile* tile = FindTile(position);
    return tile && tile->m_linkedWarehouse ? tile->m_linkedWarehouse->m_workerSpawn.Get() : nullptr;
}

Transform* Tilemap::GetTradeTransform(Int2 position) const
{
    const Tile* tile = FindTile(position);
    // Without a tile the loop runs over an empty list and the result is null.
    for (const Handle<TradeBehaviour>& trade : tile ? tile->m_linkedTrades : std::vector<Handle<TradeBehaviour>>{}) {
        // The figure behind the counter, whom the loot flies to.
        if (trade)
            return trade->TraderTransform();
    }
    return nullptr;
}

Transform* Tilemap::GetInteractTransform(Int2 position) const
{
    const Tile* tile = FindTile(position);
    return tile ? FirstOf(tile->m_linkedInteractBehaviours) : nullptr;
}

Transform* Tilemap::GetTaskTransform(Int2 position) const
{
    const Tile* tile = FindTile(position);
    for (const Handle<TaskBehaviour>& task : tile ? tile->m_linkedTasks : std::vector<Handle<TaskBehaviour>>{}) {
        if (task && task->m_taskTargetTFM)
            return task->m_taskTargetTFM.Get();
    }
    return nullptr;
}

Transform* Tilemap::GetActivityTransform(Int2 position) const
{
    // All five are looked up before the loop starts, and their order here decides which one wins.
    for (Transform* found : {GetToolUpgradeTransform(position), GetWarehouseTransform(position),
                             GetTradeTransform(position), GetInteractTransform(position), GetTaskTransform(position)}) {
        if (found)
            return found;
    }
    return nullptr;
}

void Tilemap::LoadTile(Int2 position) const
{
    if (Tile* tile = FindTile(position))
        tile->Load();
}

void Tilemap::AddAvailableConditionPrice(PriceCondition& condition)
{
    if (Contains(*priceConditionsAvailable, &condition))
        return;
    priceConditionsAvailable->emplace_back(condition);
    RecalculateLowestPrice();
}

void Tilemap::RemoveAvailableConditionPrice(PriceCondition& condition)
{
    // A pad that was not in the list changes nothing, so no new walk is started.
    if (RemoveFirst(*priceConditionsAvailable, &condition))
        RecalculateLowestPrice();
}

void Tilemap::RecalculateLowestPrice()
{
    if (!IsLive()) {
        shouldUpdateLowestPrice = true;
        return;
    }
    // Stops a walk under way, so that one walk at a time runs and a list that has just changed is
    // read from its start.
    m_recalculation.Stop();
    m_recalculation = StartRoutine(RecalculateLowestPriceCR());
}

void Tilemap::TryRecalculateLowestPrice()
{
    if (std::exchange(shouldUpdateLowestPrice, false))
        RecalculateLowestPrice();
}

Routine Tilemap::RecalculateLowestPriceCR()
{
    // A reference to the live list, not a copy. The walk goes by index because the list can change
    // between frames.
    const std::vector<Handle<PriceCondition>>& conditions = *priceConditionsAvailable;
    uint64_t lowest = std::numeric_limits<uint64_t>::max();
    for (size_t i = 0; i < conditions.size(); ++i) {
        if (conditions[i])
            lowest = std::min(lowest, conditions[i]->CurrentPrice());
        // With 13 pads it pauses after the 6th and the 12th, and reads the last one in the third
        // frame.
        if ((i + 1) % kPricesPerFrame == 0)
            co_await NextFrame();
    }

    GameDatas& datas = ApplicationManager::Datas();
    bool changed = Change(datas.hasAvailablePriceCondition, !conditions.empty());
    // Without pads the old price stays stored and only the flag turns false. The |= always
    // evaluates its right side, so the price is stored even when the flag has already changed.
    if (!conditions.empty())
        changed |= Change(datas.lowestTilePriceAvailable, lowest);
    if (changed)
        onLowestPriceChanged.Raise();
}

void Tilemap::UpdateNavmesh()
{
    // The first mesh is built on the spot, and later calls only ask for a rebuild.
    if (std::exchange(m_navmeshBuilt, true))
        NavMesh::RequestRebuild();
    else
        NavMesh::RebuildNow();
    StartRoutine(ReportNavMeshCR());
}

Routine Tilemap::ReportNavMeshCR()
{
    co_await EndOfFrame();
    onNavMeshUpdated.Raise();
}

}  // namespace Quillo
