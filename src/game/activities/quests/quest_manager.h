#pragma once

#include "engine/base/event.h"
#include "game/activities/quests/quest.h"
#include "game/core/containers/singleton.h"

#include <string_view>

namespace Quillo {

class PlayerCharacter;
class PlayerQuest;
class QuestInteractBehavior;

/// Runs the one quest of the whole game: starts its steps one after the other, times them, watches for an earlier
/// step that comes undone, and aborts the quest when time runs out, a cop lets the player go, the world changes or
/// the player cancels. While a quest runs its giver stays the active one.
class QuestManager final : public Singleton<QuestManager> {
public:
    enum class CurrentQuestState { ReadyToStartQuest, WaitForQuestCompletion, NoMoreQuest };

    /// At the start of every step, the first included.
    static inline StaticEvent<> onQuestStarted;
    /// True once the last step is finished, false on an abort.
    static inline StaticEvent<bool> onQuestOver;

    static constexpr float kDelayBetweenSteps = 1.5f;  ///< Seconds.

    CurrentQuestState currentQuestState() const { return m_currentQuestState; }
    QuestInteractBehavior* activeQuestGiver() const { return m_activeQuestGiver.Get(); }
    /// Where the running step's reward and hand-ins fly from and to.
    Transform* currentRewardGiverTRS() const { return m_currentRewardGiverTRS.Get(); }

    void StartNewQuest(QuestInteractBehavior& giver, std::shared_ptr<Quest> quest);
    /// The finished step moves the quest on; `instant` starts the next step at once.
    void UpdateQuestProgression(bool instant);
    /// Nothing happens while no quest runs.
    void AbortQuest();
    void StartCooldown();
    void UpdateCurrentQuestState(QuestInteractBehavior& giver, CurrentQuestState nextState, std::string_view newText,
                                 std::string_view addedText, bool updateText);
    /// Ignored while a quest runs: its giver stays the active one.
    void SetActiveQuestGiver(QuestInteractBehavior& giver);
    /// The end reactions of the steps up to the current one, now: their hand-ins go to the current reward giver.
    void GiveEverythingPreviouslyGathered();

    /// Null outside the main scene.
    static PlayerQuest* Quests();
    /// The player's current step, or null.
    static QuestStep* CurrentStep();

private:
    void OnRegistered() override;
    void OnUpdate() override;

    void StopTimedSequences();
    Routine GoToNextQuestStepCR(float delay);
    Routine UpdateQuestTimer();
    Routine ConstantlyCheckQuestStepDoneCR();
    void OnPlayerReleased();

    CurrentQuestState m_currentQuestState = CurrentQuestState::ReadyToStartQuest;
    Handle<QuestInteractBehavior> m_activeQuestGiver;
    Handle<Transform> m_currentRewardGiverTRS;
    Handle<PlayerCharacter> m_player;
    RoutineHandle m_stepStart;
    RoutineHandle m_timer;
    RoutineHandle m_constantCheck;
};

}  // namespace Quillo
