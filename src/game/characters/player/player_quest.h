#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace Quillo {

class Quest;
class QuestStep;

/// The player's side of a quest: the quest that runs and its current step. The quest manager drives it.
class PlayerQuest final : public Component {
public:
    /// Empty while no quest runs. Shared with the giver, who may be destroyed first.
    const std::shared_ptr<Quest>& currentQuest() const { return m_currentQuest; }
    /// Null while no quest runs.
    QuestStep* currentQuestStep() const { return m_currentQuestStep; }
    /// The index after the current step.
    int currentQuestStepIndex() const { return m_currentQuestStepIndex; }

    /// The quest's first step becomes current.
    void SetQuest(std::shared_ptr<Quest> quest);
    /// False past the last step: the quest has ended, and every step's end reaction has run.
    bool GoToNextQuestStep();
    /// A step that the quest does not hold leaves the current step, and the index past the last step.
    void ForceStep(QuestStep& step);
    /// No quest runs any more.
    void ClearQuest();

private:
    std::shared_ptr<Quest> m_currentQuest;
    QuestStep* m_currentQuestStep = nullptr;  ///< Owned by the quest.
    int m_currentQuestStepIndex = 0;
};

}  // namespace Quillo
