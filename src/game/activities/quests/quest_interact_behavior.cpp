/*
 * Offers a giver's quests, with a cooldown that is kept in the saved data. OnInteractTriggered
 * puts the quest at the current index into the interact event and goes on to the base's handling
 * if CanOpen agrees; acceptance leads to GiveQuest, which hands the quest to the manager.
 * StartCooldown runs a routine that counts the saved value down each frame, while OnUpdate writes
 * it to the bubble. A saved value equal to the configured cooldown means that none is running, so
 * the routine must put it back when the count ends.
 */
#include "game/activities/quests/quest_interact_behavior.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/activities/quests/quest_manager.h"
#include "game/characters/player/player_quest.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/displays/interaction_displays.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quillo {
namespace {

using State = QuestManager::CurrentQuestState;

float IdleCooldown() { return ApplicationManager::Config().idleArcade.cooldownBeetweenQuest; }

State ManagerState()
{
    const QuestManager* manager = QuestManager::Instance().Get();
    return manager ? manager->currentQuestState() : State::ReadyToStartQuest;
}

}  // namespace

QuestInteractEvent::QuestInteractEvent(Sprite icon, Sprite outline, Template<InteractUI> questUI,
                                       std::shared_ptr<Quest> quest)
    : ANormalInteractEvent(std::move(icon), std::move(outline)),
      m_questUI(std::move(questUI)),
      m_questInfo(std::move(quest))
{
}

bool QuestInteractEvent::UseInteractDefaultBtn() const { return ManagerState() != State::WaitForQuestCompletion; }

float QuestInteractBehavior::CooldownTimer() const
{
    const ObservedList<float>& cooldowns = ApplicationManager::Datas().currentQuestGiverCooldowns;
    // A giver past the saved list is idle until its cooldown first runs; a negative index never has one.
    return giverIndex >= 0 && giverIndex < cooldowns.Count() ? cooldowns[giverIndex] : IdleCooldown();
}

std::string QuestInteractBehavior::CountdownName() const { return fmt::format("questGiver{}", giverIndex); }

void QuestInteractBehavior::SetCooldownTimer(float seconds) const
{
    if (giverIndex < 0)
        return;
    ObservedList<float>& cooldowns = ApplicationManager::Datas().currentQuestGiverCooldowns;
    // Givers between the end of the list and this one are filled in as idle: with one entry and
    // index 3, entries 1 to 3 are added before the last is set.
    while (cooldowns.Count() <= giverIndex)
        cooldowns.Add(IdleCooldown());
    cooldowns.Set(giverIndex, seconds);
}

void QuestInteractBehavior::OnCreate()
{
    AInteractBehaviour::OnCreate();
    if (m_useBubble && m_bubbleDisplayPlayerTrigger) {
        m_bubbleDisplayPlayerTrigger->onTriggerEnter.Add(this, &QuestInteractBehavior::ShowBubble);
        m_bubbleDisplayPlayerTrigger->onTriggerExit.Add(this, &QuestInteractBehavior::HideBubble);
    }
    if (allowQuestRandomOrder)
        RandomizeQuestOrder();
}

void QuestInteractBehavior::Init()
{
    // The index can stand past the end until OnInteractTriggered wraps it; with three quests, 3 is
    // clamped to 2 here.
    std::shared_ptr<Quest> offered =
        quests.empty() ? nullptr : quests[size_t(std::clamp(m_questIndex, 0, int(quests.size()) - 1))];
    QuestInteractEvent& event = MakeInteractEvent<QuestInteractEvent>(sprite, m_outlineSprite, m_interactUI, offered);
    event.onQuestAccepted.Add(this, &QuestInteractBehavior::GiveQuest);
    if (m_useBubble) {
        if (!m_interactBubble)
            m_interactBubble = QuestBubbleDisplayPool::Take();
        if (m_interactBubble) {
            m_interactBubble->Init(m_speechTransform ? m_speechTransform.Get() : &GetTransform());
            m_interactBubble->m_uiFollower->BelongTo(&GetTransform());
        }
    }
    // Anything but the full idle value is a cooldown that was cut short, so it goes on, less the
    // time spent away. If that leaves zero or less, the routine skips its loop and goes straight
    // to its end.
    if (giverIndex >= 0 && CooldownTimer() != IdleCooldown()) {
        SetCooldownTimer(CooldownTimer() - float(ApplicationManager::TakeTimeAway(CountdownName())));
        m_cooldown = StartRoutine(UpdateCooldownCR());
    }
}

void QuestInteractBehavior::OnStart()
{
    if (QuestBubbleDisplay* bubble = Bubble(); bubble && !m_isInCooldown)
        bubble->SetText(quests.empty() ? noMoreQuestString : readyToGiveQuestString);
    // The steps need their giver as the place that a reward comes from, and for the check that the
    // player has come back to the right one.
    for (const std::shared_ptr<Quest>& quest : quests) {
        for (const auto& step : quest->questSteps)
            step->m_questGiver = *this;
    }
}

void QuestInteractBehavior::OnDestroy()
{
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get())
        arrows->DestroyAllArrows();
    QuestBubbleDisplayPool::PutBack(m_interactBubble.Get());
}

void QuestInteractBehavior::RandomizeQuestOrder()
{
    if (quests.size() < 2)
        return;
    const std::shared_ptr<Quest> lastOfPass = quests.back();
    Random().Shuffle(quests);
    // Keeps the quest that ended the last pass from opening the next: after A B C, a shuffle to C
    // A B becomes A C B. With only two different quests the order therefore stays the same.
    if (quests.front() == lastOfPass)
        std::swap(quests[0], quests[1]);
}

// The step's giver is not compared with this one, so a quest taken elsewhere can also open the
// popup here. Without looping no new quest is offered, and only a running step that waits for
// validation opens it.
bool QuestInteractBehavior::CanOpen() const
{
    const State state = ManagerState();
    const QuestStep* step = QuestManager::CurrentStep();
    const bool running = state == State::WaitForQuestCompletion && step;
    if (!allowQuestLooping)
        return running && step->needUIToValidate;
    return (!m_isInCooldown && state == State::ReadyToStartQuest) ||
           (running && (step->needUIToValidate || step->isCancelable));
}

void QuestInteractBehavior::OnInteractTriggered()
{
    // Noted before the early returns, so that RefreshOnInteract can try again for a player who
    // stands here when nothing could be opened.
    m_hasPlayerEntered = true;
    // Coming back to him is all that such a step asks: it completes, with nothing to open.
    const QuestStep* step = QuestManager::CurrentStep();
    const bool comingBack = step && step->m_stepType == QuestStep::QuestType::GetBackToQuestGiver &&
                            step->m_questGiver == this && !step->needUIToValidate;
    if (comingBack || !CanOpen())
        return;
    if (m_questIndex >= int(quests.size())) {
        if (allowQuestRandomOrder)
            RandomizeQuestOrder();
        m_questIndex = 0;
    }
    if (QuestInteractEvent* event = Event())
        event->SetQuest(quests.empty() ? nullptr : quests[size_t(m_questIndex)]);
    AInteractBehaviour::OnInteractTriggered();
}

void QuestInteractBehavior::OnInteractExitTrigger()
{
    AInteractBehaviour::OnInteractExitTrigger();
    m_hasPlayerEntered = false;
}

void QuestInteractBehavior::RefreshOnInteract()
{
    if (m_hasPlayerEntered)
        OnInteractTriggered();
}

void QuestInteractBehavior::GiveQuest()
{
    if (quests.empty()) {
        Log::Warning("No Quest Assigned To The Quest Giver");
        return;
    }
    const std::shared_ptr<Quest>& quest = quests[size_t(std::clamp(m_questIndex, 0, int(quests.size()) - 1))];
    // A quest without steps is offered blank, and starts nothing.
    if (quest->questSteps.empty()) {
        Log::Warning("No Quest Assigned To The Quest Giver");
        return;
    }
    if (QuestManager* manager = QuestManager::Instance().Get())
        manager->StartNewQuest(*this, quest);
}

void QuestInteractBehavior::StartCooldown()
{
    // The result is dropped because time away from before this cooldown must not shorten it.
    ApplicationManager::TakeTimeAway(CountdownName());
    // Two routines at once would each take the frame's time off the same value.
    m_cooldown.Stop();
    m_cooldown = StartRoutine(UpdateCooldownCR());
}

Routine QuestInteractBehavior::UpdateCooldownCR()
{
    m_isInCooldown = true;
    while (CooldownTimer() > 0) {
        // A resume while the giver's world is loaded counts its time away here.
        SetCooldownTimer(CooldownTimer() - Time::Delta() - float(ApplicationManager::TakeTimeAway(CountdownName())));
        co_await NextFrame();
    }
    SetCooldownTimer(IdleCooldown());
    m_isInCooldown = false;
    if (QuestBubbleDisplay* bubble = Bubble())
        bubble->SetText(readyToGiveQuestString);
    // A player who is already inside causes no new entry, so the interaction is started here,
    // after the flag that CanOpen checks has been cleared.
    if (m_interactPlayerTrigger && m_interactPlayerTrigger->IsTriggered())
        OnInteractTriggered();
}

void QuestInteractBehavior::OnUpdate()
{
    QuestBubbleDisplay* bubble = Bubble();
    if (!m_isInCooldown || !bubble)
        return;
    // A cooldown overshot by the last frame reads as done.
    const float left = std::max(CooldownTimer(), 0.0f);
    // With 125.4 seconds left this gives 2 minutes and 5 seconds, shown as 02:05.
    m_minutesCooldown = int(std::floor(left / 60));
    m_secondsCooldown = int(std::floor(std::fmod(left, 60.0f)));
    m_cooldownString = fmt::format("{:02}:{:02}", m_minutesCooldown, m_secondsCooldown);
    bubble->SetText(questInCooldownString);
    bubble->SetTimerText(m_cooldownString);
}

QuestStep* QuestInteractBehavior::CheckIfPreviousStepIsNotDoneAnymore() const
{
    const PlayerQuest* player = QuestManager::Quests();
    if (!player || !player->currentQuest())
        return nullptr;
    const auto& steps = player->currentQuest()->questSteps;
    // Only the steps before the current one: the current and later ones are not done yet.
    const int current = player->currentQuestStepIndex() - 1;
    // The player's index counts from one: at 3 the current step is steps[2], so entries 0 and 1
    // are asked, and the earliest that has come undone is returned.
    for (int i = 0; i < current && i < int(steps.size()); ++i) {
        if (!steps[size_t(i)]->MakeSureStepIsStillDone())
            return steps[size_t(i)].get();
    }
    return nullptr;
}

void QuestInteractBehavior::ShowBubble()
{
    // The giver becomes the active one as soon as the player enters the bubble's trigger, before
    // any interaction; HideBubble does not take that back.
    if (QuestManager* manager = QuestManager::Instance().Get())
        manager->SetActiveQuestGiver(*this);
    if (QuestBubbleDisplay* bubble = Bubble())
        bubble->Show();
}

void QuestInteractBehavior::HideBubble()
{
    if (QuestBubbleDisplay* bubble = Bubble())
        bubble->Hide();
}

}  // namespace Quillo
