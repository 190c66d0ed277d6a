#pragma once

#include "game/characters/character.h"
#include "game/world/currency/currency.h"

#include <optional>

namespace Quillo {

class PlayerTrigger;
class SpeechBubble;
class TaskBehaviour;
class WarehouseBehaviour;

namespace BehaviorTree {
class Tree;
}

/// A hand hired by a warehouse for one currency: he robs the stations of it around the warehouse and carries the loot
/// back. When the player comes near he says so if the warehouse is full, or if he has had nothing to do for a while.
class WorkerCharacter final : public Character {
public:
    Handle<PlayerTrigger> m_playerTrigger;       ///< Tells when the player is near.
    Handle<WarehouseBehaviour> linkedWarehouse;  ///< Set by the warehouse that hires him.
    Handle<BehaviorTree::Tree> m_behaviorTree;
    Handle<SpeechBubble> m_speechBubble;  ///< Taken from its pool when there is none.
    int level = 1;                        ///< Of his warehouse's capacity for his currency.

    Currency::Type workerCurrency() const { return m_workerCurrency; }
    /// His currency, once a warehouse has hired him.
    std::optional<Currency::Type> WorkerCurrency() const override;
    /// The stations of his currency around his warehouse; empty without one.
    std::span<const Handle<TaskBehaviour>> tasks() const;

    /// From the warehouse, right after making him.
    void Init(Currency::Type currency);
    void SetupTree();
    void RefreshSpeechBubble();

    /// While his warehouse's tile has not appeared.
    void Sleep();
    /// Back at work from that point.
    void WakeAt(const Transform& spawn);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnPlayerNear();
    void OnPlayerFar();
    void OnWarehouseCurrencyChange(Currency::Type currency, uint64_t amount);

    Currency::Type m_workerCurrency{};
    std::optional<double> m_refreshBubbleAt;  ///< The game time of a refresh that had to wait.
    bool m_isPlayerNear = false;
};

}  // namespace Quillo
