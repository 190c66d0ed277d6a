#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/world/currency/currency.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo {

class QuestInteractBehavior;
class Transform;

/// One step of a quest, of one of eight kinds. The giver's quests own their steps, which keep the props that they put
/// in the world from their start to their reset or to the quest's end.
class QuestStep {
public:
    enum class QuestType { Gather, Kill, GiveOBJ, GoToNPC, GetBackToQuestGiver, GatherMultipleObj, BeatCar, StealCar };

    explicit QuestStep(QuestType type) : m_stepType(type) {}
    virtual ~QuestStep() = default;
    QuestStep(const QuestStep&) = delete;
    QuestStep& operator=(const QuestStep&) = delete;

    QuestType m_stepType;
    Sprite m_stepSprite;
    Sprite m_outlineStepSprite;
    std::string m_stepDescritpion;
    float m_allowedDuration = 60;  ///< Seconds.
    bool m_needToBeAlwaysUpdate = false;
    bool alwaysCheckIfPreviousStepIsDone = false;  ///< While it runs, an earlier step that comes undone runs again.
    bool isCancelable = true;
    float m_currentTimerValue = 0;  ///< Seconds left.
    bool needUIToValidate = false;  ///< Completed by the giver's validate button.
    std::string additionalUIDescription;
    bool m_needReward = false;
    Handle<QuestInteractBehavior> m_questGiver;
    Handle<Transform> m_rewardGiverTransform;  ///< The giver's own when empty.
    bool m_instantGoToNextStep = false;

    static constexpr std::string_view kDefaultQuestion = "Cancel current quest?";
    static constexpr int kSpawnTries = 100;

    /// A world object that belongs to the step reports to it.
    virtual void UpdateStepProgression(Object& /*reporter*/) {}
    /// Takes away what the step put in the world.
    virtual void ResetStep() {}
    virtual void CheckIfStepCompleted() {}
    /// When the whole quest ends: what was gathered goes to the reward giver.
    virtual void ApplyEndQuestReaction() {}
    /// False once what the step achieved has come undone.
    virtual bool MakeSureStepIsStillDone() { return true; }
    /// Every kind calls this first.
    virtual void StartStep();

    const Sprite& stepSprite() const { return m_stepSprite; }
    const Sprite& outlineStepSprite() const { return m_outlineStepSprite; }
    const std::string& stepDescription() const { return m_stepDescritpion; }
    /// From its start to its completion or reset.
    bool IsRunning() const { return m_isRunning; }

    /// The end of a running step: its reward, and the quest moves on. Only once per start.
    void ApplyStepCompleteReaction();
    /// Cash scaled to the player's progress, from `from` to the player, when the step pays.
    void SendStepReward(Transform* from, Currency::Type type) const;
    /// On a free spot of `tile` (or of the player's tile when that one is locked), under the tile used.
    Object& SpawnObj(const Template<>& prefab, Int2 tile) const;
    /// A free spot near `tile`, or positive infinities.
    static Vec3 GetRandomSpawnPosition(Int2 tile);

    /// What one rewarded step pays.
    static uint64_t StepRewardAmount();
    /// A stopped step keeps its props until its reset; it no longer completes.
    void StopRunning() { m_isRunning = false; }

protected:
    /// The transform of the giver, or null.
    Transform* GiverTransform() const;

private:
    bool m_isRunning = false;
};

/// A giver's quest: the offer's words and its steps in order.
class Quest {
public:
    std::string globalQuestDescription;
    std::vector<std::unique_ptr<QuestStep>> questSteps;

    /// The cash of one rewarded step, as the offer shows it.
    std::string RewardValue() const;
};

}  // namespace Quillo
