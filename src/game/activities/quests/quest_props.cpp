/*
 * Turns what the player does to objects in the world into progress of the current quest step. The
 * pickup and the ride report to the step stored in their m_step, and only while that step is
 * current and running, so m_step must be set before a touch can count. The wreckable car looks the
 * current step up itself and reports only to a BeatCar step, while the visited zone reports
 * nothing and just keeps a flag to be read. Each object updates its own state before it reports,
 * so the step sees the new state. A wreck and a visited zone are destroyed when their ViewWatcher
 * says that they left the view.
 */
#include "game/activities/quests/quest_props.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/view_watcher.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/activities/quests/quest_manager.h"
#include "game/characters/character_animation.h"
#include "game/characters/cops/bad_quest_behavior.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/game_manager.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/ui/displays/task_display.h"

namespace Quillo {
namespace {

constexpr float kTypeTime = 0.3f;  ///< Seconds.
constexpr float kSendJump = 2;
constexpr float kSendTime = 0.7f;  ///< Seconds.

// Null for a collider whose object has no player, which is how the triggers below ignore everyone
// else.
PlayerCharacter* PlayerOf(const Collider& other) { return other.GetObject().Find<PlayerCharacter>(); }

/// Whether `step` is the player's current step, and running: a prop reports to its own step only.
bool IsCurrentRunning(const QuestStep* step)
{
    return step && QuestManager::CurrentStep() == step && step->IsRunning();
}

CharacterAnimation* AnimationOf(PlayerCharacter& player) { return player.m_characterAnimation.Get(); }

}  // namespace

// Does nothing without a player or without his badQuestBehavior, so callers needn't check for
// either.
void SetPlayerDoingBad(bool isDoingBad)
{
    const PlayerCharacter* player = GameManager::Player().Get();
    if (player && player->badQuestBehavior)
        player->badQuestBehavior->SetIsDoingBad(isDoingBad);
}

// A pickup.

void OBJToGather::OnStart()
{
    // Without a look m_visual stays empty but the pickup can still be collected, which is why
    // later uses of m_visual test it.
    if (m_possiblesVisuals.empty()) {
        Log::Error("The pickup {} has no look", GetObject().Path());
        return;
    }
    m_visual = Random().Pick(m_possiblesVisuals).Instantiate(&GetTransform());
}

void OBJToGather::OnTriggerEnter(Collider& other)
{
    // A touch while the step isn't running leaves the pickup uncollected, so a later entry can
    // still take it.
    if (m_hasBeenCollected || !PlayerOf(other) || !IsCurrentRunning(m_step))
        return;
    m_startPos = GetTransform().Position();
    // Set before the report so that a step reading hasBeenCollected counts this pickup, and so
    // that a second entry is ignored.
    m_hasBeenCollected = true;
    for (const Handle<Component>& decor : m_decor) {
        if (decor)
            decor->Remove();
    }
    m_step->UpdateStepProgression(GetObject());
    SetPlayerDoingBad(true);
}

void OBJToGather::Move(float timeTo, float delay) { StartRoutine(MoveCR(timeTo, delay)); }

// The player's position is read on every frame, so the flight follows him as he moves. Halfway
// through the time t is 0.5: the pickup is midway between its start and the player, raised by the
// curve's height at 0.5. A `timeTo` of 0 skips the loop, and with it the division, and goes
// straight to hiding. If the player disappears on the way, the flight ends with the pickup still
// in sight.
Routine OBJToGather::MoveCR(float timeTo, float delay)
{
    for (float waited = 0; waited < delay; waited += Time::Delta())
        co_await NextFrame();
    // Taken after the delay, so the flight begins wherever the pickup is by then.
    const Vec3 start = GetTransform().Position();
    for (float elapsed = 0; elapsed < timeTo; elapsed += Time::Delta()) {
        const PlayerCharacter* player = GameManager::Player().Get();
        if (!player)
            co_return;
        const float t = Clamp01(elapsed / timeTo);
        const Vec3 position = Lerp(start, player->GetTransform().Position(), t);
        GetObject().SetPosition(position + Vec3{0, m_sendCurve.Evaluate(t), 0});
        co_await NextFrame();
    }
    if (m_visual)
        m_visual->SetActive(false);
    if (PlayerCharacter* player = GameManager::Player().Get())
        GetObject().SetParent(&player->GetTransform());
}

void OBJToGather::SendTo(Vec3 target)
{
    // A MoveCR still under way would fight the jump over the position and hide the visual again.
    StopAllRoutines();
    if (m_visual)
        m_visual->SetActive(true);
    // Let go of the player first, or his movement would carry the pickup off its path to the
    // target.
    GetObject().SetParent(nullptr);
    m_jump =
        Tweens::Jump(&GetTransform(), target, kSendJump, 1, kSendTime).SetEase(Ease::Linear).OnComplete(this, [this] {
            GetObject().Destroy();
        });
}

// A car to wreck.

void DestroyableCarHealth::OnCreate()
{
    CharacterHealth::OnCreate();
    if (auto* watcher = GetObject().Find<ViewWatcher>())
        watcher->onLeftView.Add(this, &DestroyableCarHealth::OnLeftView);
}

void DestroyableCarHealth::OnStart()
{
    CharacterHealth::OnStart();
    // A car reports once as it starts, before any blow has landed.
    Report();
}

// Cars outside the quest, and steps of another type, are skipped here, so the callers can report
// without checking.
void DestroyableCarHealth::Report()
{
    QuestStep* step = QuestManager::CurrentStep();
    if (isPartOfQuest && step && step->m_stepType == QuestStep::QuestType::BeatCar)
        step->UpdateStepProgression(GetObject());
}

void DestroyableCarHealth::ApplyDamageEffect()
{
    ++m_takenHits;
    Transform* body = &GetTransform();
    // The rock of an earlier blow is ended first, so quick blows don't pile up on the same
    // rotation.
    m_rock.Kill();
    m_rock = Tweens::PunchRotation(body, {-15, 0, 0}, 0.2f, 4, 1).SetEase(Ease::Linear).OnComplete(this, [this, body] {
        // Kept in m_rock as well, so that the next blow can end the second half of the rock too.
        // The two halves of 0.2 seconds last as long as the squash of 0.4.
        m_rock = Tweens::PunchRotation(body, {15, 0, 0}, 0.2f, 4, 1).SetEase(Ease::Linear);
    });
    m_squash.Kill();
    m_squash = Tweens::PunchScale(body, {0.15f, 0.15f, 0}, 0.4f, 4, 1);
    Report();
}

// The last blow is counted here, and the flags are set before Report, so the step sees a destroyed
// car with its full number of hits.
void DestroyableCarHealth::ApplyDeadEffect(int /*forceMult*/)
{
    m_hasBeenDestroyed = true;
    ++m_takenHits;
    isDead = true;
    if (explodeParticles)
        explodeParticles->Play();
    if (fireParticles)
        fireParticles->Play();
    if (m_collider)
        m_collider->SetEnabled(false);
    ReturnHealthBar();
    Report();
}

void DestroyableCarHealth::OnLeftView()
{
    // A car that still stands stays in place when the view moves off it; only a wreck is removed.
    if (!m_hasBeenDestroyed)
        return;
    if (m_wreckRoot)
        m_wreckRoot->Destroy();
    else
        GetObject().Destroy();
}

// Someone to visit.

void GoToQuestZone::OnCreate()
{
    // The bubble opens on approach only when both the speech point and the trigger are set.
    if (m_speechTransform && m_bubbleDisplayPlayerTrigger) {
        m_bubbleDisplayPlayerTrigger->onTriggerEnter.Add(this, &GoToQuestZone::ShowBubble);
        m_bubbleDisplayPlayerTrigger->onTriggerExit.Add(this, &GoToQuestZone::HideBubble);
    }
    // The pool may have none to give, so the bubble is tested again here and in the methods that
    // use it.
    if (!m_interactBubble)
        m_interactBubble = SpeechBubblePool::Take();
    if (m_interactBubble) {
        m_interactBubble->Init(m_speechTransform ? m_speechTransform.Get() : &GetTransform());
        m_interactBubble->m_uiFollower->BelongTo(&GetTransform());
        m_interactBubble->Hide(true);
    }
    if (auto* watcher = GetObject().Find<ViewWatcher>())
        watcher->onLeftView.Add(this, &GoToQuestZone::OnLeftView);
}

void GoToQuestZone::OnDestroy() { SpeechBubblePool::PutBack(m_interactBubble.Get()); }

void GoToQuestZone::SetText(std::string_view text)
{
    if (m_interactBubble)
        m_interactBubble->SetText("", text, kTypeTime, 0);
}

void GoToQuestZone::ShowBubble()
{
    if (m_interactBubble)
        m_interactBubble->Show();
}

void GoToQuestZone::HideBubble()
{
    if (m_interactBubble)
        m_interactBubble->Hide();
}

void GoToQuestZone::OnTriggerEnter(Collider& other)
{
    // Never lowered again: one visit is enough, even if the player walks straight back out.
    if (PlayerOf(other))
        m_hasPlayerEntered = true;
}

void GoToQuestZone::OnLeftView()
{
    // A zone that hasn't been visited outlives leaving the view, so the player can still come back
    // to it.
    if (!m_hasPlayerEntered)
        return;
    HideBubble();
    // The instance that the step made, never the tile that holds it.
    if (m_spawnedRoot)
        m_spawnedRoot->Destroy();
    else
        GetObject().Destroy();
}

// A ride to steal.

void StealableVehicle::OnEnable()
{
    // Taken once and kept while the ride is disabled and enabled again; OnDestroy gives it back.
    if (!m_taskDisplay)
        m_taskDisplay = TaskDisplayPool::Take();
    if (m_taskDisplay) {
        m_taskDisplay->InitTaskDisplay(Currency{Currency::Type::Soft, 0}, &GetTransform(), false);
        m_taskDisplay->ShowProgressionDisplay(true).SetProgression(1);
    }
}

// Disabling the ride in the middle of a theft also ends the player's task and lowers the flag that
// cops react to.
void StealableVehicle::OnDisable()
{
    PutAwayCrowbar(true);
    HideDisplay();
}

void StealableVehicle::OnDestroy()
{
    HideDisplay();
    TaskDisplayPool::PutBack(m_taskDisplay.Get());
    m_taskDisplay = {};
}

void StealableVehicle::HideDisplay()
{
    if (m_taskDisplay)
        m_taskDisplay->ShowProgressionDisplay(false);
}

void StealableVehicle::OnTriggerEnter(Collider& other)
{
    if (PlayerCharacter* player = PlayerOf(other))
        m_player = player;
}

// Each physics step spent still and facing the ride adds to the progress, and anything else sets
// it back to 0. With steps of 0.02 seconds, a duration of 3 takes about 150 of them in a row.
void StealableVehicle::OnTriggerStay(Collider& other)
{
    PlayerCharacter* player = m_player.Get();
    if (!player || PlayerOf(other) != player || m_hasBeenStealed)
        return;
    const Body* body = player->Movement().m_rigidbody.Get();
    // A player without a body counts as standing still. The limit is on the squared speed, so 0.2
    // stands for about 0.45 units a second.
    const float speedSquared = body ? LengthSquared(body->Velocity()) : 0;
    const Vec3 toVehicle = GetTransform().Position() - player->GetTransform().Position();
    // A positive dot product means that the ride lies less than 90 degrees from where the player
    // is looking.
    const bool facing = Dot(player->GetTransform().Forward(), toVehicle) > 0;
    CharacterAnimation* animation = AnimationOf(*player);
    if (speedSquared < kStillSpeedSquared && facing && IsCurrentRunning(m_step)) {
        m_currentStealProgress += Time::FixedStep();
        player->SetIsInTask(true);
        if (animation)
            animation->ShowTool(ToolType::Crowbar);
        player->GetAnimator().SetBool("Crowbar", true);
        SetPlayerDoingBad(true);
        if (m_currentStealProgress >= stealDuration) {
            // This call still reaches the report below, so the step hears of the theft once; later
            // calls return at the top.
            m_hasBeenStealed = true;
            PutAwayCrowbar(true);
            HideDisplay();
        }
    } else {
        m_currentStealProgress = 0;
        // Only the crowbar and the cops' flag are dropped here. The task goes on until the theft
        // is done, the player leaves or the ride is disabled.
        PutAwayCrowbar(false);
    }
    // The gauge runs down as the theft advances: after 1 of 3 seconds it shows about 0.67. A
    // duration of 0 gives an empty gauge instead of a division by zero.
    if (!m_hasBeenStealed && m_taskDisplay)
        m_taskDisplay->ShowProgressionDisplay(true).SetProgression(
            stealDuration > 0 ? 1 - m_currentStealProgress / stealDuration : 0);
    if (IsCurrentRunning(m_step))
        m_step->UpdateStepProgression(GetObject());
}

void StealableVehicle::OnTriggerExit(Collider& other)
{
    if (!m_player || PlayerOf(other) != m_player.Get())
        return;
    // Has to come before m_player is cleared, because PutAwayCrowbar reaches the player through
    // it.
    PutAwayCrowbar(true);
    HideDisplay();
    m_currentStealProgress = 0;
    m_player = {};
}

// Does nothing when no player has been noted, so OnDisable can call it for a ride that nobody has
// approached. `endTask` also releases the player from his task.
void StealableVehicle::PutAwayCrowbar(bool endTask)
{
    PlayerCharacter* player = m_player.Get();
    if (!player)
        return;
    if (CharacterAnimation* animation = AnimationOf(*player))
        animation->HideTool(ToolType::Crowbar);
    player->GetAnimator().SetBool("Crowbar", false);
    if (endTask)
        player->SetIsInTask(false);
    SetPlayerDoingBad(false);
}

}  // namespace Quillo
