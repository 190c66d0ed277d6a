/*
 * Decides when a tile unlocks and carries the unlock out. CheckAndUnlock() reads the chain of
 * conditions; those that fail start to listen and bid for the tile's single pad, whose owner is
 * kept in m_lastPrioIndex. Once the chain passes, Unlock() retires the conditions, shows the
 * model, and loads the neighbours, which extends the world outwards. OnAppeared() closes the
 * sequence, at once for an instant unlock and otherwise after the growing animation.
 */
#include "game/world/tiles/tile.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/motion/tweens.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/rating_prompt.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/characters/player/player_character.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/conditions/unlock_condition.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {
namespace {

constexpr float kAppearTime = 0.5f;

}  // namespace

void Tile::OnCreate()
{
    m_model->SetActive(false);
    m_colliders->SetActive(false);
    GetObject().SetActive(false);
    // The record starts out from the authored conditions.
    m_saveData = {.saveVersion = saveVersion, .unlockConditions = WriteConditions()};
}

int Tile::ZoneIn(int layer) const
{
    const TileZoneInfos* zone = TryAt(zoneInfos, layer);
    return zone ? zone->zoneIndex : -1;
}

int Tile::GetZoneIndex(int layer) const
{
    const std::span worlds = ApplicationManager::Assets().Levels();
    int earlierZones = 0;
    // With 3 and 4 zones in two earlier worlds, zone 2 of this world gets index 3 + 4 + 2 = 9. The
    // loop also stops at the end of the list when the world index lies beyond it.
    for (int world = 0; world < ApplicationManager::Datas().currentWorldIndex() && HasIndex(worlds, world); ++world)
        earlierZones += int(At(worlds, world).plan.Zones(layer).size());
    return earlierZones + ZoneIn(layer);
}

std::string Tile::GetZoneName(int layer) const
{
    const ZoneLayer* zoneLayer = TryAt(tilemap->zoneLayers, layer);
    const TileZone* zone = zoneLayer ? TryAt(zoneLayer->zones, ZoneIn(layer)) : nullptr;
    return zone ? zone->zoneName : "Unknown";
}

void Tile::UpdateLinkedInteractions()
{
    m_linkedTasks.clear();
    // Inactive objects are included because OnCreate() switches off the tile and its model. Both
    // lists are cleared first, so a second call doesn't double them.
    for (TaskBehaviour* task : GetObject().FindAllInChildren<TaskBehaviour>(Search::IncludeInactive)) {
        task->linkedTile = *this;
        m_linkedTasks.emplace_back(*task);
    }
    m_linkedInteractBehaviours.clear();
    for (AInteractBehaviour* point : GetObject().FindAllInChildren<AInteractBehaviour>(Search::IncludeInactive))
        m_linkedInteractBehaviours.emplace_back(*point);
}

void Tile::LoadSurroundingTiles() const
{
    // Unlock() therefore has to set m_unlocked before it calls this.
    if (!m_unlocked)
        return;
    for (const Int2& step : TilemapUtilities::kNeighbourSteps)
        tilemap->LoadTile(position + step);
}

UnlockCondition* Tile::ConditionAt(int index) const
{
    return HasIndex(unlockConditions, index) ? unlockConditions[size_t(index)].Get() : nullptr;
}

bool Tile::CheckUnlockConditions()
{
    if (m_unlocked)
        return false;
    // Brings the current owner's pad up to date before the chain is read. Does nothing while no
    // condition has won the pad.
    DisplayConditionOfIndex(m_lastPrioIndex);
    // Showing a pad whose goal has been reached completes it, and that unlocks the tile from within.
    if (m_unlocked)
        return false;

    const int count = int(unlockConditions.size());
    // Take A AND B OR C. If A fails, B is skipped, so it neither listens nor bids. The OR, stored
    // on B, then starts a new group with C, and C alone can still pass the chain.
    bool groupHolds = true;
    for (int index = 0; index < count; ++index) {
        UnlockCondition* condition = ConditionAt(index);
        if (!condition) {
            Log::Error("Unlock condition {} of {} is missing", index, GetObject().Path());
            return false;
        }
        groupHolds = groupHolds && Evaluate(*condition, index);
        // An OR on the last condition joins it to nothing. Without the index test, a failed last
        // group would be reset to true and unlock the tile.
        if (condition->nextCondition == NextCondition::OR && index + 1 < count) {
            if (groupHolds)
                return true;
            groupHolds = true;
        }
    }
    return groupHolds;
}

// Runs again with every check of the chain, so a condition that passes now is silenced even if it
// was listening or owned the pad before.
bool Tile::Evaluate(UnlockCondition& condition, int index)
{
    if (condition.CanUnlock()) {
        condition.Ignore();
        return true;
    }
    condition.RegisterToEvents();
    OnFirstConditionFailed(index);
    return false;
}

void Tile::OnFirstConditionFailed(int index)
{
    UnlockCondition* shown = ConditionAt(m_lastPrioIndex);
    const UnlockCondition* bidder = ConditionAt(index);
    // A tie stays with the present owner: against a shown priority of 2, another 2 loses and 3
    // wins. A condition that is never shown can't even win a free pad, and the owner doesn't
    // outbid itself.
    if (!bidder || bidder->GetDisplayPriority() <= (shown ? shown->GetDisplayPriority() : UnlockCondition::kNeverShown))
        return;
    if (shown)
        shown->HideDisplay();
    // Set before the display call, which returns early while no valid owner is recorded; the first
    // winner would otherwise not be shown.
    m_lastPrioIndex = index;
    DisplayConditionOfIndex(index);
}

void Tile::DisplayConditionOfIndex(int index)
{
    UnlockCondition* condition = ConditionAt(index);
    if (!condition || !HasIndex(unlockConditions, m_lastPrioIndex))
        return;
    // The pad is hidden rather than destroyed, so a later owner can reuse it.
    if (!condition->UseCurrencyTileUnlocker()) {
        if (m_currencyTileUnlocker)
            m_currencyTileUnlocker->GetObject().SetActive(false);
        return;
    }
    m_dirty = true;
    if (!m_currencyTileUnlocker) {
        const Template<CurrencyTileUnlocker>& pad = ApplicationManager::Assets().softCurrencyTileUnlockerPrefab;
        m_currencyTileUnlocker = pad.Instantiate(&GetTransform());
    }
    m_currencyTileUnlocker->GetObject().SetActive(true);
    condition->UpdateCurrencyTileUnlocker(*m_currencyTileUnlocker);
}

void Tile::CheckAndUnlock()
{
    if (!CheckUnlockConditions())
        return;
    // Reported before Unlock() credits the tile, which is why ReportUnlock() adds 1 to the count:
    // 7 unlocked tiles are sent as 8.
    ReportUnlock();
    Unlock(false);
    CheckSave();
}

void Tile::ReportUnlock() const
{
    const GameDatas& datas = ApplicationManager::Datas();
    const ZoneLayer* districts = TryAt(tilemap->zoneLayers, kDistrictLayer);
    AnalyticsManager::SendEvent("tile_unlocked", {{"world_index", datas.currentWorldIndex()},
                                                  {"tile_position", position},
                                                  {"total_tiles_unlocked", SaturatingAdd(datas.UnlockedTiles(), 1)},
                                                  {"zone_layer_" + (districts ? districts->layerName : ""),
                                                   std::to_string(GetZoneIndex(kDistrictLayer))},
                                                  {"city", GetZoneName(kCityLayer)}});
}

void Tile::Unlock(bool instant)
{
    if (m_unlocked)
        return;
    // Silenced first, so that nothing raised further down makes a condition of this tile ask for
    // another check.
    for (const Handle<UnlockCondition>& condition : unlockConditions) {
        if (condition)
            condition->Ignore();
    }
    CreditTileCurrency(instant);

    onStart.Raise();
    GetObject().SetActive(true);
    m_model->SetActive(true);
    // With `instant`, OnAppeared() and its events run right here, ahead of m_unlocked and
    // onUnlock. Otherwise they come after the animation, when this call has long returned.
    instant ? OnAppeared() : AppearAnimation();

    // Has to precede LoadSurroundingTiles(), which ignores a locked tile, and the events below,
    // whose listeners may ask IsUnlocked().
    m_unlocked = true;
    if (m_linkedWarehouse)
        tilemap->availableWarehouses.push_back(m_linkedWarehouse);
    LoadSurroundingTiles();
    Tilemap::onTileUnlock.Raise(*this);
    onUnlock.Raise();
}

void Tile::CreditTileCurrency(bool instant) const
{
    constexpr Currency kOneTile{Currency::Type::Tile, 1};
    const PlayerCharacter* player = GameManager::Player();
    // The flight needs a player with an inventory to receive the token. Without one, or for an
    // instant unlock, the tile is counted directly and without feedback.
    if (instant || !player || !player->m_characterInventory) {
        ApplicationManager::AddCurrency(kOneTile.type, kOneTile.amount, FeedbackFlags::None);
        return;
    }
    // The count rises when the token lands in the top bar.
    const FollowingUtility stackPoint =
        player->m_stackManager ? player->m_stackManager->GetFollowingUtility(kOneTile.type) : player->GetTransform();
    CurrencyTransations::SendCurrencyOnce(ApplicationManager::Config().idleArcade.newTileCurrencyAnimation,
                                          {.currencySent = kOneTile,
                                           .currencyReceived = kOneTile,
                                           .originTarget = GetTransform(),
                                           .stackOriginTarget = GetTransform(),
                                           .destinationTarget = player->GetTransform(),
                                           .stackDestinationTarget = stackPoint,
                                           .receiverInventory = player->m_characterInventory},
                                          FeedbackFlags::None, FeedbackFlags::All);
}

void Tile::AppearAnimation()
{
    Platform::Current().rating.CountEvent();
    SoundManager::Instance()->PlaySound(SoundKeys::UI::TileUnlock);
    // Read before the scale is set to 0, as it is the size to grow back to.
    const Vec3 size = m_model->LocalScale();
    m_model->SetLocalScale(0);
    Tweens::Scale(m_model, size, kAppearTime).SetEase(Ease::OutBack).OnComplete(this, &Tile::OnAppeared);
}

void Tile::OnAppeared()
{
    m_colliders->SetActive(true);
    // Set before the events, so that their listeners find Appeared() true. The tile is announced
    // first, then each task that still exists on it.
    m_appeared = true;
    tilemap->UpdateNavmesh();
    Tilemap::onTileAppeared.Raise(*this);
    onAppeared.Raise();
    for (const Handle<TaskBehaviour>& task : m_linkedTasks) {
        if (task)
            Tilemap::onTaskAppeared.Raise(*task);
    }
}

}  // namespace Quillo
