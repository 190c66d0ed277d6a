/*
 * Runs a station's job round and round through Ready, Doing and Done. Characters who enter the
 * trigger are listed and the first becomes the active worker; TaskCR counts down his wait and then
 * advances the run each frame, until SetTimer reaches the full time, pays him and starts the
 * cooldown. OnUpdate runs the cooldown off, and SetTaskCurrentCooldown then opens the next run.
 * Moving or leaving ends in OnTaskCancel. The configuration decides whether the pay comes in one
 * sum at the end or in ticks along the way. Entries and cooldowns are ignored until Init has found
 * valid settings.
 */
#include "game/world/tasks/task_behaviour.h"

#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/canvas/floating_number.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_movement.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/haptic_player.h"
#include "game/ui/displays/task_display.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/inventory.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "game/world/upgrades/idle_arcade_utils.h"

namespace Quillo {
namespace {

constexpr float kTurnShare = 0.3f;        ///< Of the way to the station that he turns each frame.
constexpr Vec3 kFeedbackHeight{0, 2, 0};  ///< Of the floating number, over whoever is paid.
constexpr FeedbackFlags kPlayerFeedbacks = FeedbackFlags::All;

const GameConfig::IdleArcade& Tuning() { return ApplicationManager::Config().idleArcade; }

bool Progressive() { return Tuning().useProgressiveReward; }

// Null when the configuration lists too few sizes: a list of 2 entries answers for sizes 0 and 1,
// and gives null for 2. The getters below turn that into 0.
template <class T>
const T* EntryAt(const std::vector<T>& list, TaskBehaviour::TaskSize size)
{
    const auto index = size_t(size);
    return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

float TaskBehaviour::ComputeTaskSpeedMultiplier() const
{
    // The stored speed is a percentage: 150 becomes 1.5, and a run of 6 s is over in 4. With a
    // buff whose multiplier is 2 it becomes 3, and the run takes 2 s.
    const float speed = Helpers::IdleArcadeUtils::GetPlayerTaskSpeedFromDatas(m_toolType) * 0.01f;
    return BuffManager::HasBuffOfType(BuffType::Task) ? speed * Tuning().taskSpeedDurationMultiplier : speed;
}

bool TaskBehaviour::IsConfigured() const
{
    const GameConfig::IdleArcade& tuning = Tuning();
    const float* fullTime = EntryAt(tuning.taskFullTimeArray, m_taskSize);
    // A full time of 0 must not get through. SetTimer divides by it, and SetTimer(0) would finish
    // at once; with a cooldown of 0 as well, the two setters would call each other without end.
    return fullTime && *fullTime > 0 && EntryAt(tuning.taskCooldownTimeArray, m_taskSize) &&
           EntryAt(tuning.taskRewardAmountArray, m_taskSize);
}

float TaskBehaviour::TaskFullTime() const
{
    const float* entry = EntryAt(Tuning().taskFullTimeArray, m_taskSize);
    return entry ? *entry : 0;
}

float TaskBehaviour::TaskFullCooldown() const
{
    const float* entry = EntryAt(Tuning().taskCooldownTimeArray, m_taskSize);
    // A negative entry counts as 0, since std::clamp in SetTaskCurrentCooldown needs an upper
    // bound that is not below its lower one.
    return entry ? std::max(*entry, 0.0f) : 0;
}

uint64_t TaskBehaviour::baseTaskReward() const
{
    const uint64_t* entry = EntryAt(Tuning().taskRewardAmountArray, m_taskSize);
    return entry ? *entry : 0;
}

uint64_t TaskBehaviour::taskReward() const
{
    const uint64_t base = baseTaskReward();
    const int draw = Random().Range(-1, 2);
    // With a base of 5, a draw of -1 gives 4, 0 gives 5 and 1 gives 6. A base of 0 stays at 0
    // rather than wrapping round to a huge number.
    return draw < 0 ? SaturatingSubtract(base, 1) : SaturatingAdd(base, uint64_t(draw));
}

uint64_t TaskBehaviour::minTaskReward() const { return SaturatingSubtract(baseTaskReward(), 1); }

uint64_t TaskBehaviour::maxTaskReward() const { return SaturatingAdd(baseTaskReward(), 1); }

Transform* TaskBehaviour::aiTransformTarget() const
{
    return m_aiTransformTarget ? m_aiTransformTarget.Get() : &GetTransform();
}

void TaskBehaviour::SetActiveCharacter(Character* character)
{
    // Naming the same worker again must not rewind his wait or take him out of his task.
    if (character == m_activeCharacter.Get())
        return;
    if (m_activeCharacter)
        m_activeCharacter->SetIsInTask(false);
    m_activeCharacter = character;
    m_startTaskTimer = Tuning().timeBeforeTaskStarts;
}

void TaskBehaviour::SetTaskStatus(TaskState state)
{
    if (state == m_taskStatus)
        return;
    // Listeners run before the field changes, so they have to take the new state from the
    // argument; m_taskStatus still holds the old one.
    OnTaskStateChanged.Raise(m_taskStatus, state);
    m_taskStatus = state;
}

void TaskBehaviour::SetTaskCurrentTimer(float seconds) { SetTimer(seconds, m_activeCharacter); }

void TaskBehaviour::SetTimer(float seconds, Handle<Character> worker)
{
    const float fullTime = TaskFullTime();
    m_taskCurrentTimer = std::clamp(seconds, 0.0f, fullTime);
    // The sign counts down: 2 s into a run of 8 it shows 0.75. A station that pays as it goes
    // leaves it alone here.
    if (displayTaskIndicator && !Progressive() && m_taskDisplay)
        m_taskDisplay->ShowProgressionDisplay(true).SetProgression(1 - seconds / fullTime);
    if (seconds < fullTime)
        return;

    // Done goes out while the worker still holds the station, so that its scene can find him, end
    // his pose and tell whether he is the player.
    SetTaskStatus(TaskState::Done);
    FinishRun(worker);
    // Whatever truncating the ticks has left unpaid comes now, before a cooldown of 0 starts the next run.
    PayWhatIsMissing(worker);
    if (displayTaskIndicator && m_taskDisplay)
        m_taskDisplay->ShowProgressionDisplay(false);
    // With a cooldown of 0 this goes through Ready and back into SetTimer before it returns, so
    // code after it could not count on the state still being Done.
    SetTaskCurrentCooldown(TaskFullCooldown());
}

void TaskBehaviour::SetTaskCurrentCooldown(float seconds)
{
    m_taskCurrentCooldown = std::clamp(seconds, 0.0f, TaskFullCooldown());
    if (seconds > 0)
        return;
    // Drawn before Ready goes out, so that listeners and the first tick meet the new run's reward,
    // with nothing gained yet.
    if (Progressive())
        DrawRunReward();
    if (displayTaskIndicator && m_taskDisplay)
        m_taskDisplay->ShowProgressionDisplay(true).SetProgression(1);
    SetTaskStatus(TaskState::Ready);
    // The nesting ends here: 0 is below any full time that IsConfigured lets through, so this call
    // returns without finishing a run.
    SetTimer(0, m_activeCharacter);
}

void TaskBehaviour::DrawRunReward()
{
    // A run that draws 0 pays nothing, and has no tick to divide by.
    m_currentTaskRunReward = taskReward();
    // A run of 6 s that pays 4 has a tick of 1.5 s. A tick of 0 tells PayTicksSoFar that there is
    // nothing to pay.
    m_currentTaskRewardTick = m_currentTaskRunReward > 0 ? TaskFullTime() / float(m_currentTaskRunReward) : 0;
    m_currentTaskRewardGained = 0;
}

void TaskBehaviour::Init()
{
    if (!IsConfigured()) {
        Log::Error("The station {} has no task of size {} in the configuration, or its time is not above 0",
                   GetObject().Name(), int(m_taskSize));
        // Nor does it keep a sign, which would hang wherever its last owner left it.
        TaskDisplayPool::PutBack(m_taskDisplay.Get());
        m_taskDisplay = {};
        return;
    }
    m_initialized = true;
    // Needed even without a sign: through a cooldown of 0 it opens the first run, and draws its
    // reward if the station pays as it goes.
    ResetTaskTimer();
    if (!displayTaskIndicator)
        return;
    if (!m_taskDisplay)
        m_taskDisplay = TaskDisplayPool::Take();
    if (m_taskDisplay) {
        // The sign is given the base reward; what a run really pays may be 1 off it.
        m_taskDisplay->InitTaskDisplay({currencyTypeRewarded, baseTaskReward()}, m_taskTargetTFM.Get(),
                                       m_displayTaskRewards);
        m_taskDisplay->m_uiFollower->BelongTo(&GetTransform());
    }
}

void TaskBehaviour::ResetTaskTimer()
{
    m_startTaskTimer = Tuning().timeBeforeTaskStarts;
    SetTaskCurrentCooldown(0);
}

bool TaskBehaviour::IsAvailableOrDoing() const { return m_taskStatus != TaskState::Done && GetObject().IsActive(); }

bool TaskBehaviour::CharacterCanDoTask(const Character& character) const
{
    if (const auto* player = dynamic_cast<const PlayerCharacter*>(&character))
        return !taskOnlyForAI && !player->IsCaught();
    // Anyone but the player works only where his own currency is paid.
    return character.WorkerCurrency() == currencyTypeRewarded;
}

bool TaskBehaviour::IsListed(const Character& character) const { return Contains(m_characters, &character); }

void TaskBehaviour::OnTaskStart() { SetTaskStatus(TaskState::Doing); }

void TaskBehaviour::OnTaskProgress()
{
    // Kept for the frame: a listener may hand the station to somebody else.
    const Handle<Character> worker = m_activeCharacter;
    if (m_taskStatus != TaskState::Doing || !worker)
        return;
    if (!CharacterCanDoTask(*worker)) {
        // Cancelled while he is still the active worker, so that the scene can find him to end his
        // pose. Letting go of him first would leave Worker() null.
        OnTaskCancel();
        StopListeningToMoves();
        SetActiveCharacter(nullptr);
        return;
    }
    FaceTarget(*worker);
    SetTimer(m_taskCurrentTimer + ComputeTaskSpeedMultiplier() * Time::Delta(), worker);
    // If SetTimer has just finished the run, this pays nothing more: either all is marked as
    // gained, or a cooldown of 0 has opened a new run with its timer at 0.
    PayTicksSoFar(worker);
    if (IsPlayer(worker.Get()))
        onPlayerTaskProgress.Raise();
}

void TaskBehaviour::OnTaskCancel()
{
    // Rewound even when no run is on. The worker's moves lead here too, so he has to stand still
    // for the whole wait before a run starts.
    m_startTaskTimer = Tuning().timeBeforeTaskStarts;
    if (m_taskStatus != TaskState::Doing)
        return;
    // A run that pays at the end is lost; one that pays as it goes resumes where it stopped.
    if (Progressive())
        SetTaskStatus(TaskState::Ready);
    else
        SetTaskCurrentCooldown(0);
}

void TaskBehaviour::OnTaskDone() { FinishRun(m_activeCharacter); }

void TaskBehaviour::FinishRun(Handle<Character> worker)
{
    const bool isPlayer = IsPlayer(worker.Get());
    if (worker)
        worker->SetIsInTask(false);
    if (isPlayer)
        HapticPlayer::PlayGlobalHaptic(HapticType::SoftImpact);
    // The reward is drawn only now. A station that pays as it goes drew it when the run opened,
    // and SetTimer settles the rest after this call.
    if (!Progressive())
        Pay(worker, {currencyTypeRewarded, taskReward()});
    if (isPlayer) {
        // The jobs that the player pulls himself; a worker's do not count.
        ApplicationManager::Datas().achievementStats().IncrementStat(1, AchievementStats::kTasksDone);
        onPlayerTaskDone.Raise(linkedTile ? linkedTile->position
                                          : TilemapUtilities::WorldPosToTilePos(GetTransform().Position()));
    }
}

void TaskBehaviour::AddCurrency(Currency reward) { Pay(m_activeCharacter, reward); }

void TaskBehaviour::Pay(Handle<Character> worker, Currency reward)
{
    // With no worker, or one without an inventory, the reward is dropped and not kept for later.
    if (!worker || reward.amount == 0 || !worker->m_characterInventory)
        return;
    Inventory& inventory = *worker->m_characterInventory;
    const bool isPlayer = IsPlayer(worker.Get());
    const GameConfig::IdleArcade& tuning = Tuning();
    const GameAssets& assets = ApplicationManager::Assets();
    if (isPlayer && tuning.useCurrencyFeedbacks && assets.feedbackCurrency) {
        FloatingNumber::Spawn(assets.feedbackCurrency, inventory.GetTransform().Position() + kFeedbackHeight,
                              double(reward.amount))
            .SetIcon(assets.currencyAssetDictionary.At(reward.type).sprite);
    }

    // The part of the animation that goes to the UI is for the player alone; with that setting,
    // anybody else has the currency sent to his character.
    CurrencyAnimation animation = tuning.taskCurrencyAnimation;
    if (!isPlayer && animation == CurrencyAnimation::WorldAndUI)
        animation = CurrencyAnimation::WorldAndCharacter;
    const Transform* origin = m_taskTargetTFM ? m_taskTargetTFM.Get() : &GetTransform();
    CurrencyTransations::SendCurrency(
        animation,
        {.currencySent = reward,
         .currencyReceived = reward,
         .originTarget = origin,
         .stackOriginTarget = origin,
         .destinationTarget = inventory.GetTransform(),
         .stackDestinationTarget = worker->m_stackManager ? worker->m_stackManager->GetFollowingUtility(reward.type)
                                                          : FollowingUtility(inventory.GetTransform()),
         .receiverInventory = inventory},
        FeedbackFlags::None, isPlayer ? kPlayerFeedbacks : FeedbackFlags::None);
}

void TaskBehaviour::PayTicksSoFar(Handle<Character> worker)
{
    if (!Progressive() || m_currentTaskRewardTick <= 0)
        return;
    // With a tick of 1.5 s, a timer of 3.2 s makes 2 whole ticks; if 1 was paid before, 1 is due
    // now. The cap keeps rounding from paying more than was drawn.
    const uint64_t ticks =
        std::min(SaturatingCast<uint64_t>(m_taskCurrentTimer / m_currentTaskRewardTick), m_currentTaskRunReward);
    if (ticks <= m_currentTaskRewardGained)
        return;
    const uint64_t due = ticks - m_currentTaskRewardGained;
    // Marked as gained before the payment goes out, so that code reached through Pay cannot find
    // the same ticks still due.
    m_currentTaskRewardGained = ticks;
    Pay(worker, {currencyTypeRewarded, due});
}

void TaskBehaviour::PayWhatIsMissing(Handle<Character> worker)
{
    if (!Progressive() || m_currentTaskRewardGained >= m_currentTaskRunReward)
        return;
    // A run worth 4 with 3 ticks paid so far owes 1 here. The last tick usually comes this way,
    // since the run ends in SetTimer before PayTicksSoFar is called.
    const uint64_t due = m_currentTaskRunReward - m_currentTaskRewardGained;
    m_currentTaskRewardGained = m_currentTaskRunReward;
    Pay(worker, {currencyTypeRewarded, due});
}

void TaskBehaviour::FaceTarget(Character& character) const
{
    if (!m_taskTargetTFM)
        return;
    Transform& body = character.GetTransform();
    Vec3 toTarget = m_taskTargetTFM->Position() - body.Position();
    // The height is dropped so that he turns on the spot and does not lean towards a target above
    // or below him.
    toTarget.y = 0;
    const Vec3 forward = body.Forward();
    body.SetForward(forward + (Normalized(toTarget) - forward) * kTurnShare);
}

bool TaskBehaviour::IsPlayer(const Character* character) const
{
    return dynamic_cast<const PlayerCharacter*>(character) != nullptr;
}

Routine TaskBehaviour::TaskCR()
{
    while (true) {
        // Characters can be destroyed without ever leaving the trigger, so the list is swept each
        // frame. Once it is empty the routine ends, and OnCharacterEnter starts another.
        EraseDead(m_characters);
        if (m_characters.empty())
            co_return;
        if (Character* worker = m_activeCharacter.Get()) {
            // The wait is not rewound when a run is done, so a worker who stays still begins the
            // next one as soon as the station is ready.
            if (m_taskStatus == TaskState::Ready) {
                if (m_startTaskTimer <= 0)
                    OnTaskStart();
                else
                    m_startTaskTimer -= Time::Delta();
            } else if (m_taskStatus == TaskState::Doing) {
                // Set before the progress, because the frame that finishes the run clears it in
                // FinishRun. The other way round it would stay set through the cooldown.
                worker->SetIsInTask(true);
                OnTaskProgress();
            }
        }
        co_await NextFrame();
    }
}

void TaskBehaviour::OnTriggerEnter(Collider& other)
{
    if (Character* character = other.GetObject().FindInParents<Character>())
        OnCharacterEnter(*character);
}

void TaskBehaviour::OnTriggerExit(Collider& other)
{
    if (Character* character = other.GetObject().FindInParents<Character>())
        OnCharacterExit(*character);
}

void TaskBehaviour::OnCharacterEnter(Character& character)
{
    // A character with several colliders enters more than once; the list keeps him from being
    // added twice.
    if (!m_initialized || IsListed(character) || !CharacterCanDoTask(character))
        return;
    m_characters.emplace_back(character);
    if (!m_activeCharacter)
        Activate(&character);
    // One routine serves the whole list. A second one would run the wait and the job at double
    // speed.
    if (!m_taskRoutine.IsRunning())
        m_taskRoutine = StartRoutine(TaskCR());
}

void TaskBehaviour::OnCharacterExit(Character& character)
{
    // Whoever may no longer work is still taken off the list, so that nobody robs from afar.
    if (!RemoveFirst(m_characters, &character) || &character != m_activeCharacter.Get())
        return;
    // Comes before the handover, so that the old pose is taken off the one who leaves and not off
    // his successor.
    OnTaskCancel();
    StopListeningToMoves();
    EraseDead(m_characters);
    // Newcomers are added at the back, so the front is the one who has been listed longest. His
    // wait starts afresh in SetActiveCharacter.
    if (m_characters.empty())
        SetActiveCharacter(nullptr);
    else
        Activate(m_characters.front().Get());
}

// The previous worker's moves must no longer be listened to by now: m_cancelSource holds one
// source, and overwriting it would leave the earlier subscription in place.
void TaskBehaviour::Activate(Character* character)
{
    SetActiveCharacter(character);
    if (character && character->m_characterMovement) {
        m_cancelSource = character->m_characterMovement;
        m_cancelSource->onCharacterMove.Add(this, &TaskBehaviour::OnTaskCancel);
    }
}

void TaskBehaviour::StopListeningToMoves()
{
    if (m_cancelSource)
        m_cancelSource->onCharacterMove.Remove(this, &TaskBehaviour::OnTaskCancel);
    m_cancelSource = {};
}

void TaskBehaviour::OnCreate()
{
    if (displayTaskIndicator && !m_taskDisplay)
        m_taskDisplay = TaskDisplayPool::Take();
    // The settings are read only once the saved data are there; until Init has run, m_initialized
    // keeps the station idle.
    GameDatas::WhenInitialized({this, &TaskBehaviour::Init});
}

void TaskBehaviour::OnUpdate()
{
    if (!m_initialized || m_taskStatus != TaskState::Done)
        return;
    // The buff shortens the cooldown by making its time pass faster: at a multiplier of 2, 10 s
    // are over in 5.
    const float pace = BuffManager::HasBuffOfType(BuffType::Task) ? Tuning().taskSpeedCooldownMultiplier : 1;
    SetTaskCurrentCooldown(m_taskCurrentCooldown - Time::Delta() * pace);
}

void TaskBehaviour::OnDestroy()
{
    // The worker's movement may outlive the station and would otherwise go on calling OnTaskCancel
    // on it.
    StopListeningToMoves();
    TaskDisplayPool::PutBack(m_taskDisplay.Get());
}

}  // namespace Quillo
