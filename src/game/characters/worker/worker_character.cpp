/*
 * Runs a warehouse worker's link to his stock, his speech bubble, and his sleeping and waking.
 * Init subscribes to the player trigger and to the warehouse's inventory, and their events end in
 * RefreshSpeechBubble. That method works out the bubble afresh from whether the player is near,
 * whether the stock is full and what state the behaviour tree is in. When it is too early to
 * complain of idleness, it leaves a time in m_refreshBubbleAt, and OnUpdate calls it again then.
 */
#include "game/characters/worker/worker_character.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/ai_character_movement.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/worker/worker_tree.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/world/currency/inventory.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

constexpr std::string_view kGreeting = "Hey boss!";
constexpr std::string_view kFullText = "\nWarehouse is full...";
constexpr std::string_view kIdleText = "\nI have no task to do.";
constexpr float kTypingTime = 1;         ///< Seconds.
constexpr double kIdleBeforeSaying = 1;  ///< Seconds of waiting before he says he has nothing to do.

}  // namespace

void WorkerCharacter::OnCreate()
{
    Character::OnCreate();
    // A bubble that was assigned beforehand is kept; otherwise the pool may supply one, and the
    // rest copes with none.
    if (!m_speechBubble)
        m_speechBubble = SpeechBubblePool::Take();
    if (m_speechBubble) {
        m_speechBubble->Init(&GetTransform());
        m_speechBubble->Hide(true);
    }
}

void WorkerCharacter::OnDestroy()
{
    // The warehouse may have gone first, and the bubble back to its pool.
    if (linkedWarehouse)
        linkedWarehouse->inventory().onCurrencyChange.Remove(this, &WorkerCharacter::OnWarehouseCurrencyChange);
    if (SpeechBubblePool::Instance() && SpeechBubblePool::Instance()->IsHandedOut(m_speechBubble))
        SpeechBubblePool::PutBack(m_speechBubble);
}

std::span<const Handle<TaskBehaviour>> WorkerCharacter::tasks() const
{
    if (!linkedWarehouse)
        return {};
    return linkedWarehouse->TargetTasks(m_workerCurrency);
}

std::optional<Currency::Type> WorkerCharacter::WorkerCurrency() const
{
    return linkedWarehouse ? std::optional(m_workerCurrency) : std::nullopt;
}

void WorkerCharacter::Init(Currency::Type currency)
{
    m_workerCurrency = currency;
    // The currency is kept even without a warehouse, but nothing is subscribed, so linkedWarehouse
    // has to be set before this call.
    if (!linkedWarehouse)
        return;
    linkedWarehouse->TargetTasks(currency);
    if (m_playerTrigger) {
        m_playerTrigger->onTriggerEnter.Add(this, &WorkerCharacter::OnPlayerNear);
        m_playerTrigger->onTriggerExit.Add(this, &WorkerCharacter::OnPlayerFar);
    }
    linkedWarehouse->inventory().onCurrencyChange.Add(this, &WorkerCharacter::OnWarehouseCurrencyChange);
}

void WorkerCharacter::SetupTree()
{
    if (m_behaviorTree)
        m_behaviorTree->StartTree();
}

void WorkerCharacter::OnPlayerNear()
{
    m_isPlayerNear = true;
    RefreshSpeechBubble();
}

void WorkerCharacter::OnPlayerFar()
{
    m_isPlayerNear = false;
    RefreshSpeechBubble();
}

void WorkerCharacter::OnWarehouseCurrencyChange(Currency::Type currency, uint64_t)
{
    // The new amount is not needed, as the refresh asks the inventory itself whether the limit is
    // reached.
    if (currency == m_workerCurrency)
        RefreshSpeechBubble();
}

void WorkerCharacter::OnUpdate()
{
    if (m_refreshBubbleAt && Time::Since(*m_refreshBubbleAt) >= 0)
        RefreshSpeechBubble();
}

void WorkerCharacter::RefreshSpeechBubble()
{
    // Each refresh decides anew whether a later one is needed, so a pending time is dropped first.
    // Left in place once due, it would make OnUpdate refresh every frame.
    m_refreshBubbleAt.reset();
    // A bubble that its pool has taken back, at a world change, is no longer his.
    SpeechBubble* bubble = m_speechBubble;
    if (!bubble || !SpeechBubblePool::Instance() || !SpeechBubblePool::Instance()->IsHandedOut(bubble))
        return;
    const bool isFull = linkedWarehouse && linkedWarehouse->inventory().HasReachLimit(m_workerCurrency);
    // A full warehouse comes before idleness, so a worker who is waiting because of it gives the
    // reason.
    if (m_isPlayerNear && isFull) {
        bubble->SetText(kGreeting, kFullText, kTypingTime, 0);
        bubble->Show();
        return;
    }
    const auto* tree = dynamic_cast<const WorkerTree*>(m_behaviorTree.Get());
    if (!m_isPlayerNear || !tree || tree->GetState() != int(WorkerState::WaitingForAvailableTask)) {
        bubble->Hide();
        return;
    }
    // If he began waiting at 10.0 and the player comes at 10.4, the next refresh is set for 11.0,
    // when the idle text can appear.
    if (Time::Since(tree->GetStateTimestamp()) < kIdleBeforeSaying) {
        m_refreshBubbleAt = tree->GetStateTimestamp() + kIdleBeforeSaying;
        return;
    }
    bubble->SetText(kGreeting, kIdleText, kTypingTime, 0);
    bubble->Show();
}

void WorkerCharacter::Sleep()
{
    // Only this kind of movement has an agent to switch off; WakeAt switches it on again.
    if (auto* movement = dynamic_cast<AICharacterMovement*>(m_characterMovement.Get()))
        if (movement->m_navMeshAgent)
            movement->m_navMeshAgent->SetEnabled(false);
    GetObject().SetActive(false);
}

void WorkerCharacter::WakeAt(const Transform& spawn)
{
    GetObject().SetActive(true);
    // He is moved before his agent is enabled, so that it starts at the spawn and not where he
    // went to sleep.
    GetObject().SetPosition(spawn.Position());
    if (auto* movement = dynamic_cast<AICharacterMovement*>(m_characterMovement.Get())) {
        if (movement->m_navMeshAgent) {
            movement->m_navMeshAgent->SetEnabled(true);
            movement->m_navMeshAgent->Warp(spawn.Position());
        }
    }
}

}  // namespace Quillo
