#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/activities/buffs/buff.h"
#include "game/activities/objectives/objective_info.h"

namespace Quillo {

class Tile;
class TileArrowIndicator;

/// Leads a new player through the first world, one objective at a time. It counts the active objective's progress in
/// the saved state, and moves on once the objective is reached and its reward claimed. The cards hear it through the
/// events of `ObjectiveUIContainer`.
class ObjectiveManager final : public Component {
public:
    Handle<TileArrowIndicator> m_tileArrowIndicator;

    /// The reward card's claim.
    static inline StaticEvent<> onClaimObjectiveReward;
    /// A claimed tool: the game panel has it unlocked.
    static inline StaticEvent<ToolType> onUnlockTool;

    /// Loads the objective at the saved index, or ends the chain past the last one.
    void SetupNewObjective();
    void UpdateObjectiveProgress();
    void ClaimObjectiveReward();
    void GoToNextObjective();

    /// Null once the chain is over.
    const ObjectiveInfo* ActiveObjective() const { return m_objectiveInfo; }
    bool IsObjectiveValid() const { return m_objectiveValid; }
    /// Whether the active objective, still to be reached, is the interaction on that tile. The chain's own use of an
    /// interaction needs no video, even once its free first use is spent.
    static bool AsksForInteractionAt(Int2 tile);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Subscribe(ObjectiveInfo::Type type);
    void Unsubscribe();
    Routine ValidObjectiveCR();
    /// Counts for the active objective, when it is of `type` and still counting.
    void Count(ObjectiveInfo::Type type, bool matches, uint64_t amount, bool setToOne = false);

    void HandleCurrencyCollectObjective(Currency::Type currency, uint64_t amount);
    void HandleTradeUpgradeObjective(Int2 tile, Currency::Type currency);
    void HandleToolUpgradeObjective(Int2 tile, ToolType tool);
    void HandleInteractObjective(Int2 tile);
    void HandleInteractBikeObjective(BuffType type, bool autoUse);
    void HandleTaskObjective(Int2 tile);
    void HandleUnlockTileObjective(Tile& tile);
    void HandleUpgradeWarehouseObjective(Int2 tile, Currency::Type currency);
    void HandleSellObjective(Int2 tile);
    void HandleHitPeopleObjective(HealthType type);
    void HandleCurrencyWarehouseCollectObjective(Currency::Type currency, uint64_t amount);
    void HandleClaimCityObjective(int worldIndex, int cityIndex);

    bool m_objectiveValid = false;
    const ObjectiveInfo* m_objectiveInfo = nullptr;  ///< Into the authored list, which outlives every manager.
    RoutineHandle m_validObjective;
    bool m_rewardShown = false;  ///< Between the reward card's showing and its claim.
};

}  // namespace Quillo
