#pragma once

#include "engine/scene/template.h"
#include "game/activities/interactions/interact_behaviour.h"
#include "game/activities/quests/quest.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillo {

class InteractUI;
class QuestBubbleDisplay;

/// A giver's offer, or, while a quest runs, his question: accepting starts the offered quest.
class QuestInteractEvent final : public ANormalInteractEvent {
public:
    Event<> onQuestAccepted;

    QuestInteractEvent(Sprite icon, Sprite outline, Template<InteractUI> questUI, std::shared_ptr<Quest> quest);

    std::string GetInteractBtnEventName() const override { return "RV_QuestInteractEvent"; }
    void InteractBehaviour() override { onQuestAccepted.Raise(); }
    bool UseCustomUI() const override { return true; }
    /// The offer keeps the popup's button; the question has its own.
    bool UseInteractDefaultBtn() const override;
    Template<InteractUI> GetInteractCustomUI() const override { return m_questUI; }

    /// The quest offered; null for a giver without quests.
    const Quest* GetQuest() const { return m_questInfo.get(); }
    void SetQuest(std::shared_ptr<Quest> quest) { m_questInfo = std::move(quest); }

private:
    Template<InteractUI> m_questUI;
    std::shared_ptr<Quest> m_questInfo;
};

/// Someone in the city who hands out short timed quests, one after the other, with a bubble over his head that tells
/// whether he has one. After a finished quest he rests for a cooldown that is saved, then offers the next; his list
/// starts again at its end.
class QuestInteractBehavior final : public AInteractBehaviour {
public:
    Template<InteractUI> m_interactUI;  ///< An InteractQuestUI.
    bool m_useBubble = true;
    Handle<Transform> m_speechTransform;
    Handle<PlayerTrigger> m_bubbleDisplayPlayerTrigger;  ///< Wider than the interaction's.
    std::string readyToGiveQuestString;
    std::string waitingForCompletionString;
    std::string questInCooldownString;
    std::string noMoreQuestString;
    bool allowQuestLooping = true;
    bool allowQuestRandomOrder = false;
    std::vector<std::shared_ptr<Quest>> quests;
    Handle<QuestBubbleDisplay> m_interactBubble;  ///< Taken from the pool when none is authored.
    int giverIndex = 0;                           ///< Its entry in the saved cooldowns: two givers a world.

    bool hasPlayerEntered() const { return m_hasPlayerEntered; }
    bool isInCooldown() const { return m_isInCooldown; }
    int questIndex() const { return m_questIndex; }
    /// The saved seconds left of its cooldown; the idle value while none runs.
    float CooldownTimer() const;

    void GiveQuest();
    /// Moves on to the next quest: after a finished quest, or a skipped one.
    void AdvanceQuestIndex() { ++m_questIndex; }
    void StartCooldown();
    /// Opens again while the player stands in its volume.
    void RefreshOnInteract();
    void RandomizeQuestOrder();
    /// The first step before the current one of the running quest that has come undone, or null.
    QuestStep* CheckIfPreviousStepIsNotDoneAnymore() const;
    void ShowBubble();
    void HideBubble();
    /// Null when the pool has none, or the giver has no bubble.
    QuestBubbleDisplay* Bubble() const { return m_useBubble ? m_interactBubble.Get() : nullptr; }

    /// Whether its state would open the giver now.
    bool CanOpen() const;

protected:
    void OnCreate() override;
    void Init() override;
    void OnInteractTriggered() override;
    void OnInteractExitTrigger() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    QuestInteractEvent* Event() const { return static_cast<QuestInteractEvent*>(m_interactEvent.get()); }
    /// Pads the saved list up to its index first; a negative index has no entry.
    void SetCooldownTimer(float seconds) const;
    /// What its saved cooldown is called when it takes the time away.
    std::string CountdownName() const;
    Routine UpdateCooldownCR();

    int m_questIndex = 0;
    bool m_hasPlayerEntered = false;
    bool m_isInCooldown = false;
    int m_minutesCooldown = 0;
    int m_secondsCooldown = 0;
    std::string m_cooldownString;
    RoutineHandle m_cooldown;
};

}  // namespace Quillo
