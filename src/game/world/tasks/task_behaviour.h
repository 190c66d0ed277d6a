#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/world/currency/currency.h"
#include "game/world/tasks/tool_type.h"

namespace Quillo {

class Character;
class CharacterMovement;
class TaskDisplay;
class Tile;

/// A place on a tile where loot is made: an ATM to pry open, a car to strip, a passer-by to rob. While a character
/// who may work it stands still in its trigger, a short delay runs, then its timer fills at the speed of the player's
/// tool, and the loot flies to him as the timer passes its reward ticks. Full, it rests for a cooldown and is ready
/// again. Nothing of a station is saved.
class TaskBehaviour : public Component, public TriggerListener {
public:
    enum class TaskState { Ready, Doing, Done };
    /// The index into the configuration's task arrays.
    enum class TaskSize { SmallTask, MediumTask, BigTask };
    using ToolType = Quillo::ToolType;

    bool taskOnlyForAI = false;  ///< The player may not work it.
    bool displayTaskIndicator = true;
    TaskSize m_taskSize = TaskSize::SmallTask;
    ToolType m_toolType = ToolType::Crowbar;  ///< Its upgrade level sets the speed.
    bool m_displayTaskRewards = true;
    Currency::Type currencyTypeRewarded = Currency::Type::Wallet;
    Handle<TaskDisplay> m_taskDisplay;      ///< Taken from the pool when none is set.
    Handle<Transform> m_taskTargetTFM;      ///< The loot flies from it, the worker faces it, the sign hangs over it.
    Handle<Transform> m_aiTransformTarget;  ///< Optional: where computer-driven characters stand to work it.
    Handle<Tile> linkedTile;                ///< Set by the tile.

    static inline StaticEvent<> onPlayerTaskProgress;  ///< The player's run went on this frame.
    static inline StaticEvent<Int2> onPlayerTaskDone;  ///< With the station's tile.
    /// With the old state and the new, before the new one is stored.
    Event<TaskState, TaskState> OnTaskStateChanged;

    /// The rate at which the timer fills, 1 being real time.
    virtual float ComputeTaskSpeedMultiplier() const;

    /// Whether the configuration has what this station needs; an inert station ignores everybody.
    bool IsConfigured() const;
    float TaskFullTime() const;
    float TaskFullCooldown() const;
    uint64_t baseTaskReward() const;
    /// The base, one less or one more, drawn anew at each call; never below 0.
    uint64_t taskReward() const;
    uint64_t minTaskReward() const;
    uint64_t maxTaskReward() const;

    Transform* targetTFM() const { return m_taskTargetTFM.Get(); }
    Transform* aiTransformTarget() const;
    ToolType toolType() const { return m_toolType; }
    Character* activeCharacter() const { return m_activeCharacter.Get(); }
    void SetActiveCharacter(Character* character);
    TaskState TaskStatus() const { return m_taskStatus; }
    void SetTaskStatus(TaskState state);
    float TaskCurrentTimer() const { return m_taskCurrentTimer; }
    void SetTaskCurrentTimer(float seconds);
    float TaskCurrentCooldown() const { return m_taskCurrentCooldown; }
    /// What the present run pays in all as it goes, and what of that it has sent so far.
    uint64_t CurrentRunReward() const { return m_currentTaskRunReward; }
    uint64_t CurrentRunRewardPaid() const { return m_currentTaskRewardGained; }
    void SetTaskCurrentCooldown(float seconds);

    void Init();
    void ResetTaskTimer();
    /// False while it rests, otherwise whether it stands in the scene.
    bool IsAvailableOrDoing() const;
    bool CharacterCanDoTask(const Character& character) const;
    /// Whether that character is waiting in the trigger or working.
    bool IsListed(const Character& character) const;

    void OnTaskStart();
    /// One frame of work by the active character.
    void OnTaskProgress();
    /// When the active character moves, leaves or may no longer work.
    void OnTaskCancel();
    void OnTaskDone();
    /// Sends the reward to the active character.
    void AddCurrency(Currency reward);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Routine TaskCR();
    void OnCharacterEnter(Character& character);
    void OnCharacterExit(Character& character);
    void Activate(Character* character);
    void FaceTarget(Character& character) const;
    void StopListeningToMoves();
    void SetTimer(float seconds, Handle<Character> worker);
    void FinishRun(Handle<Character> worker);
    void Pay(Handle<Character> worker, Currency reward);
    void PayTicksSoFar(Handle<Character> worker);
    void PayWhatIsMissing(Handle<Character> worker);
    void DrawRunReward();
    bool IsPlayer(const Character* character) const;

    float m_startTaskTimer = 0;
    uint64_t m_currentTaskRewardGained = 0;
    uint64_t m_currentTaskRunReward = 0;  ///< What this run pays in all.
    float m_currentTaskRewardTick = 0;
    std::vector<Handle<Character>> m_characters;
    Handle<Character> m_activeCharacter;
    Handle<CharacterMovement> m_cancelSource;  ///< Whose moves cancel the run.
    RoutineHandle m_taskRoutine;
    TaskState m_taskStatus = TaskState::Ready;
    float m_taskCurrentTimer = 0;
    float m_taskCurrentCooldown = 0;
    bool m_initialized = false;
};

}  // namespace Quillo
