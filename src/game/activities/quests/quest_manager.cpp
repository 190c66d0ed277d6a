/*
 * Drives a quest as a chain of coroutines over the step that PlayerQuest holds as current.
 * StartNewQuest hands the quest over and launches GoToNextQuestStepCR, which starts the step, then
 * its countdown and, where the step asks for it, a completion check on each frame. A finished step
 * comes back through UpdateQuestProgression, which launches the next one or closes the quest with
 * a cooldown; a countdown that reaches zero goes to AbortQuest. The step is looked up through the
 * player each time, so without a player these calls do nothing. StopTimedSequences has to run
 * before another step is launched, or the old countdown would run on against the new step.
 */
#include "game/activities/quests/quest_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_props.h"
#include "game/characters/character_animation.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_quest.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/displays/interaction_displays.h"

#include <cctype>

namespace Quillo {
namespace {

void DestroyAllArrows()
{
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get())
        arrows->DestroyAllArrows();
}

}  // namespace

PlayerQuest* QuestManager::Quests()
{
    PlayerCharacter* player = GameManager::Player().Get();
    return player ? player->questHandler.Get() : nullptr;
}

QuestStep* QuestManager::CurrentStep()
{
    const PlayerQuest* quests = Quests();
    return quests ? quests->currentQuestStep() : nullptr;
}

void QuestManager::OnRegistered()
{
    // The list is only ever extended, so cooldowns already saved keep their values and new entries
    // begin at the idle value. With 3 levels and 1 saved entry, 5 idle entries are added to reach
    // 6.
    m_currentQuestState = CurrentQuestState::ReadyToStartQuest;
    // Two givers a world; the givers read their entries afterwards.
    GameDatas::WhenInitialized({this, [] {
                                    GameDatas& datas = ApplicationManager::Datas();
                                    const float idle = ApplicationManager::Config().idleArcade.cooldownBeetweenQuest;
                                    const int wanted = 2 * int(ApplicationManager::Assets().Levels().size());
                                    while (datas.currentQuestGiverCooldowns.Count() < wanted)
                                        datas.currentQuestGiverCooldowns.Add(idle);
                                }});
}

void QuestManager::StartNewQuest(QuestInteractBehavior& giver, std::shared_ptr<Quest> quest)
{
    PlayerQuest* quests = Quests();
    if (!quests || !quest)
        return;
    // The quest is in place before the first step is launched, because GoToNextQuestStepCR finds
    // its step through the player.
    m_player = GameManager::Player();
    quests->SetQuest(std::move(quest));
    m_activeQuestGiver = giver;
    StopTimedSequences();
    m_stepStart = StartRoutine(GoToNextQuestStepCR(0));
}

// Covers a step start that is still waiting out its delay as well as the countdown and the
// completion check of a step under way.
void QuestManager::StopTimedSequences()
{
    m_stepStart.Stop();
    m_timer.Stop();
    m_constantCheck.Stop();
}

Routine QuestManager::GoToNextQuestStepCR(float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    QuestStep* step = CurrentStep();
    if (!step)
        co_return;
    onQuestStarted.Raise();
    step->StartStep();
    // A step that is done at its start has moved the quest on already, and one without time has aborted it.
    const auto goesOn = [step] { return CurrentStep() == step && step->IsRunning(); };
    // A step without a reward giver of its own falls back on the quest giver's transform.
    if (goesOn()) {
        if (!step->m_rewardGiverTransform && m_activeQuestGiver)
            step->m_rewardGiverTransform = m_activeQuestGiver->GetTransform();
        m_currentRewardGiverTRS = step->m_rewardGiverTransform;
        m_timer = StartRoutine(UpdateQuestTimer());
    }
    // Asked a second time because starting the countdown may already have aborted the quest.
    if (goesOn() && step->m_needToBeAlwaysUpdate)
        m_constantCheck = StartRoutine(ConstantlyCheckQuestStepDoneCR());
    // A quest that ended inside this routine has been cleared from the player, and its giver may
    // be resting. Without these checks the state would return to WaitForQuestCompletion with
    // nothing left to complete.
    const PlayerQuest* quests = Quests();
    if (quests && quests->currentQuest() && m_activeQuestGiver && !m_activeQuestGiver->isInCooldown())
        UpdateCurrentQuestState(*m_activeQuestGiver, CurrentQuestState::WaitForQuestCompletion,
                                m_activeQuestGiver->waitingForCompletionString, "", true);
}

// The test comes before the wait, so a step that begins with no time left is aborted without
// waiting for a frame. With 0.01 seconds left and a frame of 0.016, the value drops to -0.006 and
// the next pass aborts.
Routine QuestManager::UpdateQuestTimer()
{
    while (QuestStep* step = CurrentStep()) {
        if (step->m_currentTimerValue <= 0) {
            AbortQuest();
            co_return;
        }
        co_await NextFrame();
        step->m_currentTimerValue -= Time::Delta();
    }
}

// The step is fetched anew on each pass, since the check itself may finish it and move the quest
// on.
Routine QuestManager::ConstantlyCheckQuestStepDoneCR()
{
    while (QuestStep* step = CurrentStep()) {
        step->CheckIfStepCompleted();
        co_await NextFrame();
    }
}

// Sends the quest back to an earlier step that has come undone, for steps that ask for this watch.
void QuestManager::OnUpdate()
{
    const QuestStep* step = CurrentStep();
    if (m_currentQuestState != CurrentQuestState::WaitForQuestCompletion || !step ||
        !step->alwaysCheckIfPreviousStepIsDone || !m_activeQuestGiver)
        return;
    QuestStep* undone = m_activeQuestGiver->CheckIfPreviousStepIsNotDoneAnymore();
    PlayerQuest* quests = Quests();
    if (!undone || !quests)
        return;
    DestroyAllArrows();
    // Stopped before ForceStep, because CurrentStep returns the earlier step from then on and the
    // one being left could no longer be reached this way.
    if (QuestStep* left = CurrentStep())
        left->StopRunning();
    quests->ForceStep(*undone);
    StopTimedSequences();
    m_stepStart = StartRoutine(GoToNextQuestStepCR(0));
}

void QuestManager::UpdateQuestProgression(bool instant)
{
    StopTimedSequences();
    PlayerQuest* quests = Quests();
    if (!quests)
        return;
    // False means that there was no further step, so the code below closes the quest.
    if (quests->GoToNextQuestStep()) {
        m_stepStart = StartRoutine(GoToNextQuestStepCR(instant ? 0 : kDelayBetweenSteps));
        return;
    }
    // The end reactions have run: the quest is over, and a later abort has nothing to undo.
    quests->ClearQuest();
    onQuestOver.Raise(true);
    // The index moves first because StartCooldown compares it with the size of the list. After the
    // last of 3 quests it becomes 3, which ends the list for a giver that doesn't loop.
    if (m_activeQuestGiver)
        m_activeQuestGiver->AdvanceQuestIndex();
    StartCooldown();
}

void QuestManager::StartCooldown()
{
    QuestInteractBehavior* giver = m_activeQuestGiver.Get();
    if (!giver) {
        m_currentQuestState = CurrentQuestState::ReadyToStartQuest;
        return;
    }
    if (giver->questIndex() >= int(giver->quests.size()) && !giver->allowQuestLooping) {
        UpdateCurrentQuestState(*giver, CurrentQuestState::NoMoreQuest, giver->noMoreQuestString, "", true);
        return;
    }
    // A cooldown that is already running is left alone, so it doesn't start over.
    if (!giver->isInCooldown())
        giver->StartCooldown();
    m_currentQuestState = CurrentQuestState::ReadyToStartQuest;
}

// Unlike a finished quest, an aborted one brings no cooldown: the giver moves to his next quest
// and is ready at once.
void QuestManager::AbortQuest()
{
    PlayerQuest* quests = Quests();
    if (!quests || !quests->currentQuest())
        return;
    StopTimedSequences();
    // This copy of the pointer keeps the quest and its steps alive even if ClearQuest drops the
    // player's own.
    const std::shared_ptr<Quest> quest = quests->currentQuest();
    // An aborted step is over: a validation that comes late, or in the next run's gap, completes nothing.
    for (const auto& step : quest->questSteps) {
        step->StopRunning();
        step->ResetStep();
    }
    DestroyAllArrows();
    // Raised before ClearQuest, so listeners can still find the aborted quest on the player. On
    // success the order is reversed, and they find none.
    onQuestOver.Raise(false);
    if (PlayerCharacter* player = GameManager::Player().Get()) {
        player->SetIsInTask(false);
        if (player->m_characterAnimation)
            player->m_characterAnimation->HideAllTool();
    }
    SetPlayerDoingBad(false);
    quests->ClearQuest();
    if (QuestInteractBehavior* giver = m_activeQuestGiver.Get()) {
        giver->AdvanceQuestIndex();
        UpdateCurrentQuestState(*giver, CurrentQuestState::ReadyToStartQuest, giver->readyToGiveQuestString, "", true);
    } else {
        m_currentQuestState = CurrentQuestState::ReadyToStartQuest;
    }
}

// The state changes even when the giver has no bubble or the text is left as it is. With an added
// text the main line goes to capitals and the addition follows on its own line: "Find it" with
// "1/3" becomes "FIND IT", then "1/3" unchanged.
void QuestManager::UpdateCurrentQuestState(QuestInteractBehavior& giver, CurrentQuestState nextState,
                                           std::string_view newText, std::string_view addedText, bool updateText)
{
    if (updateText) {
        if (QuestBubbleDisplay* bubble = giver.Bubble()) {
            std::string text(newText);
            if (!addedText.empty()) {
                // toupper is undefined for negative values other than EOF, which a plain char can
                // hold, hence the cast.
                for (char& letter : text)
                    letter = char(std::toupper(static_cast<unsigned char>(letter)));
                text += "\n";
                text += addedText;
            }
            bubble->SetText(text);
        }
    }
    m_currentQuestState = nextState;
}

void QuestManager::SetActiveQuestGiver(QuestInteractBehavior& giver)
{
    // If the active giver no longer exists, another may take his place even in the middle of a
    // quest.
    if (m_currentQuestState != CurrentQuestState::WaitForQuestCompletion || !m_activeQuestGiver)
        m_activeQuestGiver = giver;
}

void QuestManager::GiveEverythingPreviouslyGathered()
{
    const PlayerQuest* quests = Quests();
    if (!quests || !quests->currentQuest())
        return;
    const auto& steps = quests->currentQuest()->questSteps;
    // The current step is left out: at index 2, steps 0 and 1 apply their reactions. The size
    // check guards against an index beyond the list.
    for (int i = 0; i < quests->currentQuestStepIndex() && i < int(steps.size()); ++i)
        steps[size_t(i)]->ApplyEndQuestReaction();
}

}  // namespace Quillo
