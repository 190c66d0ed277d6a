/*
 * Walks through the steps of one quest with an index that stays one ahead of the current step.
 * SetQuest takes the first step through GoToNextQuestStep, and ForceStep jumps. The steps belong
 * to the quest, so ClearQuest drops the raw step pointer together with it.
 */
#include "game/characters/player/player_quest.h"

#include "game/activities/quests/quest.h"
#include "game/core/analytics_manager.h"

namespace Quillo {

void PlayerQuest::SetQuest(std::shared_ptr<Quest> quest)
{
    m_currentQuest = std::move(quest);
    m_currentQuestStep = nullptr;
    m_currentQuestStepIndex = 0;
    GoToNextQuestStep();
}

bool PlayerQuest::GoToNextQuestStep()
{
    if (!m_currentQuest)
        return false;
    const auto& steps = m_currentQuest->questSteps;
    // With three steps, SetQuest leaves the index at 1, two more calls bring it to 3, and the next
    // one ends the quest.
    if (m_currentQuestStepIndex < int(steps.size())) {
        m_currentQuestStep = steps[size_t(m_currentQuestStepIndex)].get();
        ++m_currentQuestStepIndex;
        return true;
    }
    AnalyticsManager::SendEvent("quest_ended", {{"quest_type", "Quillo.Quest"}});
    for (const auto& step : steps)
        step->ApplyEndQuestReaction();
    return false;
}

void PlayerQuest::ForceStep(QuestStep& step)
{
    if (!m_currentQuest)
        return;
    const auto& steps = m_currentQuest->questSteps;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].get() == &step) {
            m_currentQuestStep = &step;
            m_currentQuestStepIndex = int(i) + 1;
            return;
        }
    }
    m_currentQuestStepIndex = int(steps.size());
}

void PlayerQuest::ClearQuest()
{
    m_currentQuest.reset();
    m_currentQuestStep = nullptr;
    m_currentQuestStepIndex = 0;
}

}  // namespace Quillo
