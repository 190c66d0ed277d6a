/*
 * Runs a chain of objectives from two saved values, the index and the progress. The set-up binds
 * the handler that fits the objective's type; the handler compares the event with the objective
 * and goes through `Count`, which writes the saved progress. The progress event leads to the check
 * against the target, then to a short wait and the reward card, whose claim grants the reward,
 * clears the progress and raises the index. The index event brings the set-up back for the next
 * objective, until the index runs past the list and the manager destroys its object.
 */
#include "game/activities/objectives/objective_manager.h"

#include "engine/base/saturate.h"
#include "engine/scene/object.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/characters/fighters/killable_character_health.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/arrows/tile_arrow_indicator.h"
#include "game/ui/main_scene/interact_popup.h"
#include "game/ui/main_scene/objectives/objective_ui_container.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

using Type = ObjectiveInfo::Type;
using Scene::MainScene::UI::InteractPopup;
using Scene::MainScene::UI::ObjectiveUIContainer;

constexpr float kRewardDelay = 1;  ///< Seconds from the objective's reach to its reward card.

// Returned by reference because the set-up keeps a pointer to an element; a copy would leave that
// pointer dangling.
const std::vector<ObjectiveInfo>& Objectives()
{
    return ApplicationManager::Assets().objectiveScriptable.objectiveList;
}

/// A saved index below the chain reads as its start.
int SavedIndex() { return std::max(ApplicationManager::Datas().objectiveIndex(), 0); }

}  // namespace

// Only binds the events. No objective is active until `SetupNewObjective` runs, by a direct call
// or through the index event.
void ObjectiveManager::OnCreate()
{
    GameDatas::onObjectiveProgressUpdated.Add(this, &ObjectiveManager::UpdateObjectiveProgress);
    GameDatas::onObjectiveIndexUpdated.Add(this, &ObjectiveManager::SetupNewObjective);
    onClaimObjectiveReward.Add(this, &ObjectiveManager::ClaimObjectiveReward);
    // The chain never leaves this mode.
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get())
        arrows->isInTutorial = true;
}

// The arrow round the player belongs to the scene's arrows, and would outlive the level.
void ObjectiveManager::OnDestroy()
{
    if (m_tileArrowIndicator)
        m_tileArrowIndicator->ResetArrowIndicator();
}

void ObjectiveManager::SetupNewObjective()
{
    GameDatas& datas = ApplicationManager::Datas();
    // The old objective's handler and its pending reward wait must go first, or they would act on
    // the objective that replaces it.
    Unsubscribe();
    m_validObjective.Stop();
    m_rewardShown = false;
    // With 12 objectives the last index is 11, so a saved 12 finds nothing and ends the chain.
    const ObjectiveInfo* objective = TryAt(Objectives(), SavedIndex());
    if (!objective) {
        // Cleared before the object is destroyed, so a late event or claim finds no objective to
        // act on.
        m_objectiveInfo = nullptr;
        if (m_tileArrowIndicator)
            m_tileArrowIndicator->ResetArrowIndicator();
        ObjectiveUIContainer::onNoObjective.Raise();
        GetObject().Destroy();
        return;
    }

    // Reopened before the progress is written below, because `UpdateObjectiveProgress` ignores any
    // progress while this flag is set.
    m_objectiveValid = false;
    m_objectiveInfo = objective;
    ObjectiveUIContainer::onShowObjective.Raise(*objective);
    if (m_tileArrowIndicator) {
        if (objective->useArrowIndicator)
            m_tileArrowIndicator->SetupArrowIndicatorCoords(*objective);
        else
            m_tileArrowIndicator->ResetArrowIndicator();
    }
    // Needs `m_objectiveInfo` in place, since the Interact case reads `isBike` from it.
    Subscribe(objective->objectiveType);
    // Keeps progress saved in an earlier session: a saved 40 wins over a base of 25. It comes last
    // because this write may complete the objective at once, and completing it removes the handler
    // that `Subscribe` has just bound.
    datas.objectiveProgress.Set(std::max(datas.objectiveProgress(), objective->GetObjectiveBaseProgress()));
}

void ObjectiveManager::UpdateObjectiveProgress()
{
    // Once the objective is reached, later progress writes end here, so they cannot start the
    // reward wait over again.
    if (!m_objectiveInfo || m_objectiveValid ||
        ApplicationManager::Datas().objectiveProgress() < m_objectiveInfo->GetMaxProgress())
        return;
    m_validObjective.Stop();
    m_validObjective = StartRoutine(ValidObjectiveCR());
}

// Closes the reached objective at once, but shows its reward or moves on only after the delay.
Routine ObjectiveManager::ValidObjectiveCR()
{
    if (m_tileArrowIndicator)
        m_tileArrowIndicator->ResetArrowIndicator();
    // With the handler gone and the flag set, nothing that happens during the wait can count any
    // more.
    Unsubscribe();
    m_objectiveValid = true;
    co_await Seconds(kRewardDelay);

    // An objective that promises a reward which it does not hold moves on as one without.
    if (m_objectiveInfo->useReward && m_objectiveInfo->reward) {
        // Set before the card is raised, because a claim is refused while this is false.
        m_rewardShown = true;
        ObjectiveUIContainer::onShowReward.Raise(*m_objectiveInfo->reward);
    } else {
        GoToNextObjective();
    }
}

// Grants the reward and moves the chain on. The exchange clears the flag as it reads it, so a
// second claim of the same card returns here without granting again.
void ObjectiveManager::ClaimObjectiveReward()
{
    // Only the reward on show is claimed, and only once.
    if (!std::exchange(m_rewardShown, false) || !m_objectiveInfo || !m_objectiveInfo->reward)
        return;
    const ObjectiveReward& reward = *m_objectiveInfo->reward;
    switch (reward.rewardType) {
    case ObjectiveReward::Type::Tool: onUnlockTool.Raise(reward.toolTypeRewarded); break;
    case ObjectiveReward::Type::Currency:
        ApplicationManager::AddCurrency(reward.currencyTypeRewarded, reward.currencyAmountRewarded, FeedbackFlags::All);
        break;
    }
    // The move comes after the grant, so the next objective's base progress can already include a
    // currency reward.
    GoToNextObjective();
}

// The order matters. The set-up keeps the larger of saved and base progress, so if the index moved
// first, a leftover 50 would complete a next objective whose target is 1.
void ObjectiveManager::GoToNextObjective()
{
    GameDatas& datas = ApplicationManager::Datas();
    datas.objectiveProgress.Set(0);
    // Counts on from the clamped index: a saved -1 is played as 0 and is therefore followed by 1.
    datas.objectiveIndex.Set(SavedIndex() + 1);
}

// Binds the single handler that can advance this type. A new case here needs its `Remove` in
// `Unsubscribe` as well, or the handler would outlive its objective.
void ObjectiveManager::Subscribe(Type type)
{
    switch (type) {
    case Type::CollectCurrency:
        ApplicationManager::onCurrencyAdded.Add(this, &ObjectiveManager::HandleCurrencyCollectObjective);
        break;
    case Type::UpgradeTrade:
        TradeBehaviour::onPlayerTradeCurrencyUpgrade.Add(this, &ObjectiveManager::HandleTradeUpgradeObjective);
        break;
    case Type::UpgradeTool:
        ToolUpgradeBehaviour::onPlayerToolTypeUpgrade.Add(this, &ObjectiveManager::HandleToolUpgradeObjective);
        break;
    case Type::Interact:
        // The bike is noticed by its buff starting, other interactions by the popup's event for
        // the tile.
        if (m_objectiveInfo->isBike)
            BuffManager::onBuffStart.Add(this, &ObjectiveManager::HandleInteractBikeObjective);
        else
            InteractPopup::onInteract.Add(this, &ObjectiveManager::HandleInteractObjective);
        break;
    case Type::Task: TaskBehaviour::onPlayerTaskDone.Add(this, &ObjectiveManager::HandleTaskObjective); break;
    case Type::UnlockTile: Tilemap::onTileAppeared.Add(this, &ObjectiveManager::HandleUnlockTileObjective); break;
    case Type::UpgradeWarehouse:
        WarehouseBehaviour::onWarehouseCurrencyUpgrade.Add(this, &ObjectiveManager::HandleUpgradeWarehouseObjective);
        break;
    case Type::Sell: TradeBehaviour::onPlayerTrade.Add(this, &ObjectiveManager::HandleSellObjective); break;
    case Type::HitPeople:
        KillableCharacterHealth::onDeath.Add(this, &ObjectiveManager::HandleHitPeopleObjective);
        break;
    case Type::CollectWarehouse:
        ApplicationManager::onCurrencyAdded.Add(this, &ObjectiveManager::HandleCurrencyWarehouseCollectObjective);
        break;
    case Type::ClaimCity: GameDatas::onCityClaimed.Add(this, &ObjectiveManager::HandleClaimCityObjective); break;
    }
}

// Removes every handler whatever the current type, so nobody has to remember which one was bound.
void ObjectiveManager::Unsubscribe()
{
    ApplicationManager::onCurrencyAdded.Remove(this, &ObjectiveManager::HandleCurrencyCollectObjective);
    TradeBehaviour::onPlayerTradeCurrencyUpgrade.Remove(this, &ObjectiveManager::HandleTradeUpgradeObjective);
    ToolUpgradeBehaviour::onPlayerToolTypeUpgrade.Remove(this, &ObjectiveManager::HandleToolUpgradeObjective);
    BuffManager::onBuffStart.Remove(this, &ObjectiveManager::HandleInteractBikeObjective);
    InteractPopup::onInteract.Remove(this, &ObjectiveManager::HandleInteractObjective);
    TaskBehaviour::onPlayerTaskDone.Remove(this, &ObjectiveManager::HandleTaskObjective);
    Tilemap::onTileAppeared.Remove(this, &ObjectiveManager::HandleUnlockTileObjective);
    WarehouseBehaviour::onWarehouseCurrencyUpgrade.Remove(this, &ObjectiveManager::HandleUpgradeWarehouseObjective);
    TradeBehaviour::onPlayerTrade.Remove(this, &ObjectiveManager::HandleSellObjective);
    KillableCharacterHealth::onDeath.Remove(this, &ObjectiveManager::HandleHitPeopleObjective);
    ApplicationManager::onCurrencyAdded.Remove(this, &ObjectiveManager::HandleCurrencyWarehouseCollectObjective);
    GameDatas::onCityClaimed.Remove(this, &ObjectiveManager::HandleClaimCityObjective);
}

// The one place where events become progress. Handlers still test `m_objectiveInfo` themselves,
// because their `matches` argument is evaluated before the null check in here.
void ObjectiveManager::Count(Type type, bool matches, uint64_t amount, bool setToOne)
{
    if (m_objectiveValid || !m_objectiveInfo || m_objectiveInfo->objectiveType != type || !matches)
        return;
    SavedValue<uint64_t>& progress = ApplicationManager::Datas().objectiveProgress;
    // `setToOne` makes repeats harmless, as the value stays 1. Otherwise the sum saturates, since
    // a wrapped one would fall back to a small number and lose the progress.
    progress.Set(setToOne ? 1 : SaturatingAdd(progress(), amount));
}

void ObjectiveManager::HandleCurrencyCollectObjective(Currency::Type currency, uint64_t amount)
{
    Count(Type::CollectCurrency, m_objectiveInfo && currency == m_objectiveInfo->currencyTypeToCollect, amount);
}

void ObjectiveManager::HandleTradeUpgradeObjective(Int2 tile, Currency::Type currency)
{
    Count(Type::UpgradeTrade,
          m_objectiveInfo && tile == m_objectiveInfo->tilePosition && currency == m_objectiveInfo->tradeTypeToUpgrade,
          1);
}

void ObjectiveManager::HandleToolUpgradeObjective(Int2 tile, ToolType tool)
{
    Count(Type::UpgradeTool,
          m_objectiveInfo && tile == m_objectiveInfo->tilePosition && tool == m_objectiveInfo->toolTypeToUpgrade, 1);
}

// Static, so a caller needs no manager at hand. It is false without a manager in the scene, after
// the chain's end, and as soon as the objective is reached, even during the reward wait.
bool ObjectiveManager::AsksForInteractionAt(Int2 tile)
{
    const ObjectiveManager* manager = FindInScene<ObjectiveManager>();
    const ObjectiveInfo* objective = manager ? manager->m_objectiveInfo : nullptr;
    return objective && !manager->m_objectiveValid && objective->objectiveType == Type::Interact &&
           !objective->isBike && objective->tilePosition == tile;
}

void ObjectiveManager::HandleInteractObjective(Int2 tile)
{
    Count(Type::Interact, m_objectiveInfo && !m_objectiveInfo->isBike && tile == m_objectiveInfo->tilePosition, 1,
          true);
}

// The buff's start names no tile, so only its type is compared; automatic and manual starts count
// alike.
void ObjectiveManager::HandleInteractBikeObjective(BuffType type, bool /*autoUse*/)
{
    Count(Type::Interact, m_objectiveInfo && m_objectiveInfo->isBike && type == BuffType::Speed, 1, true);
}

void ObjectiveManager::HandleTaskObjective(Int2 tile)
{
    Count(Type::Task, m_objectiveInfo && tile == m_objectiveInfo->tilePosition, 1, true);
}

void ObjectiveManager::HandleUnlockTileObjective(Tile& tile)
{
    Count(Type::UnlockTile, m_objectiveInfo && tile.position == m_objectiveInfo->tilePosition, 1, true);
}

void ObjectiveManager::HandleUpgradeWarehouseObjective(Int2 tile, Currency::Type currency)
{
    Count(Type::UpgradeWarehouse,
          m_objectiveInfo && tile == m_objectiveInfo->tilePosition &&
              currency == m_objectiveInfo->warehouseCurrencyTypeToUpgrade,
          1);
}

// Counts one for each sale event, not by what was sold, and the target of 1 makes the first sale
// enough.
void ObjectiveManager::HandleSellObjective(Int2 tile)
{
    Count(Type::Sell, m_objectiveInfo && tile == m_objectiveInfo->tilePosition, 1);
}

// Adds one for each matching death: with a target of 3, the third completes the objective.
void ObjectiveManager::HandleHitPeopleObjective(HealthType type)
{
    Count(Type::HitPeople, m_objectiveInfo && type == m_objectiveInfo->peopleType, 1);
}

// The event names no place, so the player's saved tile position decides: the same currency gained
// on another tile does not count.
void ObjectiveManager::HandleCurrencyWarehouseCollectObjective(Currency::Type currency, uint64_t amount)
{
    Count(Type::CollectWarehouse,
          m_objectiveInfo && currency == m_objectiveInfo->warehouseCurrencyTypeToCollect &&
              ApplicationManager::Datas().playerTilePosition() == m_objectiveInfo->tilePosition,
          amount);
}

// Both indices must match, since the same city index can occur in more than one world.
void ObjectiveManager::HandleClaimCityObjective(int worldIndex, int cityIndex)
{
    Count(Type::ClaimCity,
          m_objectiveInfo && worldIndex == m_objectiveInfo->worldIndex && cityIndex == m_objectiveInfo->gangIndex, 1);
}

}  // namespace Quillo
