/*
 * Teaches the player chapter by chapter: one part waits for the event that completes a chapter,
 * another acts out its steps with a guide. Setting up a chapter subscribes to one static event,
 * and when that event fits, the chapter index in the save data goes up by one. The guide's step
 * text is stored first and then spoken, while MoveToStep runs as a routine that places, walks and
 * animates him. Agent and tweens take turns at moving him, so one is stopped before the other
 * starts. His last position is shared by the turning and the walk animation. A canvas that fades
 * in and out completes the set.
 */
#include "game/activities/tutorial/tutorial_character.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/motion/tweens.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/displays/speech_bubble.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/ui/main_scene/item_unlock_popup.h"
#include "game/world/tasks/task_behaviour.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

using Type = TutorialChapter::Type;
using Scene::MainScene::UI::ItemUnlockPopup;

constexpr float kNearEnough = 0.1f;      ///< Squared units: a guide this close to his spot is not moved.
constexpr float kMeshSearch = 100;       ///< Units round him in which he looks for the mesh.
constexpr float kOffMesh = 0.1f;         ///< Units off the mesh that are worth a step on to it.
constexpr float kMovedEnough = 0.01f;    ///< Squared units in a frame that turn him.
constexpr float kTurnShare = 0.4f;       ///< Of the way to his heading, each frame.
constexpr float kFinalTurnTime = 0.3f;   ///< Seconds.
constexpr float kSpeedFall = 0.2f;       ///< Of the way down, each physics step.
constexpr float kCanvasFadeTime = 0.5f;  ///< Seconds.

}  // namespace

void TutorialBehaviour::SetShowed(bool showed)
{
    // Leaves when nothing changes, so that repeated calls do not start the tween over.
    if (std::exchange(m_showed, showed) == showed)
        return;
    m_transformTweenAnim->Show(showed, false);
}

void TutorialBehaviour::SetupChapterValidCondition(const TutorialChapter& chapter)
{
    // The previous chapter's listener goes first; otherwise its event could complete this chapter.
    // Type and tile are stored before the new one is armed, because ValidChapterCondition reads
    // them.
    DisarmCondition();
    m_tutorialChapterType = chapter.type;
    m_targetTileCoords = chapter.tileCoords;
    switch (chapter.type) {
    case Type::UnlockTile: Tilemap::onTileAppeared.Add(this, &TutorialBehaviour::OnTileAppeared); break;
    case Type::Task: TaskBehaviour::onPlayerTaskDone.Add(this, &TutorialBehaviour::ValidChapterCondition); break;
    case Type::UpgradeTrade:
        TradeBehaviour::onPlayerTradeUpgrade.Add(this, &TutorialBehaviour::ValidChapterCondition);
        break;
    case Type::Sell: TradeBehaviour::onPlayerTrade.Add(this, &TutorialBehaviour::ValidChapterCondition); break;
    case Type::UpgradeWarehouse:
        WarehouseBehaviour::onPlayerWorkerUnlock.Add(this, &TutorialBehaviour::ValidChapterCondition);
        break;
    case Type::UnlockTool:
        // This type has no tile to watch: the popup is asked for here, and closing it completes
        // the chapter.
        onToolPopupShouldShow.Raise(chapter.toolTypeToUnlock);
        ItemUnlockPopup::onItemUnlockPopupClosed.Add(this, &TutorialBehaviour::OnToolObtained);
        break;
    case Type::UpgradeTool:
        ToolUpgradeBehaviour::onPlayerToolUpgrade.Add(this, &TutorialBehaviour::ValidChapterCondition);
        break;
    }
}

// Removes every listener that the switch above can add, so no record of the armed one is needed.
// An event added there needs its line here as well.
void TutorialBehaviour::DisarmCondition()
{
    Tilemap::onTileAppeared.Remove(this, &TutorialBehaviour::OnTileAppeared);
    TaskBehaviour::onPlayerTaskDone.Remove(this, &TutorialBehaviour::ValidChapterCondition);
    TradeBehaviour::onPlayerTradeUpgrade.Remove(this, &TutorialBehaviour::ValidChapterCondition);
    TradeBehaviour::onPlayerTrade.Remove(this, &TutorialBehaviour::ValidChapterCondition);
    WarehouseBehaviour::onPlayerWorkerUnlock.Remove(this, &TutorialBehaviour::ValidChapterCondition);
    ItemUnlockPopup::onItemUnlockPopupClosed.Remove(this, &TutorialBehaviour::OnToolObtained);
    ToolUpgradeBehaviour::onPlayerToolUpgrade.Remove(this, &TutorialBehaviour::ValidChapterCondition);
}

void TutorialBehaviour::ValidChapterCondition(Int2 tile)
{
    // With a target of (3, 4), a sale at (3, 5) is ignored. A tool chapter takes its event from
    // anywhere.
    if (m_tutorialChapterType != Type::UnlockTool && tile != m_targetTileCoords)
        return;
    // Comes before the index changes: if that change sets up the next chapter, disarming
    // afterwards would strip its new listener.
    DisarmCondition();
    GameDatas& datas = ApplicationManager::Datas();
    datas.SetTutorialChapterIndex(datas.TutorialChapterIndex() + 1);
}

void TutorialBehaviour::OnTileAppeared(Tile& tile) { ValidChapterCondition(tile.position); }
// The tile is only a filler, since the tool chapter skips the comparison.
void TutorialBehaviour::OnToolObtained() { ValidChapterCondition({-1, -1}); }

void TutorialCharacter::OnCreate()
{
    if (!m_speechBubble)
        m_speechBubble = SpeechBubblePool::Take();
    // Without this start value the first GetSpeed would measure the way from the default position
    // as a burst of speed.
    m_lastPosition = GetTransform().Position();
    if (m_speechBubble) {
        m_speechBubble->Init(&GetTransform());
        m_speechBubble->Hide(true);
    }
    m_playerTrigger->onTriggerEnter.Add(this, &TutorialCharacter::OnPlayerNear);
    m_playerTrigger->onTriggerExit.Add(this, &TutorialCharacter::OnPlayerFar);
}

void TutorialCharacter::OnDestroy()
{
    // The tweens move this object's transform and the static events outlive it, so both are cut
    // before it goes.
    m_moveSequence.Kill();
    DisarmCondition();
    // The pool may have taken its bubble back already, at a world change.
    if (SpeechBubblePool::Instance() && SpeechBubblePool::Instance()->IsHandedOut(m_speechBubble))
        SpeechBubblePool::PutBack(m_speechBubble);
}

// Only stores; Talk shows it. The text has to be set first, or the bubble repeats the last one.
void TutorialCharacter::SetStepTextAndTime(std::string text, float time)
{
    m_textToSay = std::move(text);
    m_timeStep = time;
}

void TutorialCharacter::Talk(float delay)
{
    if (!m_speechBubble)
        return;
    m_speechBubble->SetText("", m_textToSay, m_timeStep, delay);
    m_speechBubble->Show();
}

void TutorialCharacter::ForceStopTalk()
{
    // Without text RefreshSpeechBubble keeps the bubble hidden, even when the player comes near
    // again.
    m_textToSay.clear();
    if (m_speechBubble)
        m_speechBubble->Hide();
}

void TutorialCharacter::ForceStopMove()
{
    m_moveSequence.Kill();
    // Also ends a walk under way: WaitForDestinationReach sees the disabled agent after its next
    // frame and leaves its loop.
    m_navMeshAgent->SetEnabled(false);
}

void TutorialCharacter::OnPlayerNear()
{
    m_isPlayerNear = true;
    RefreshSpeechBubble();
}

void TutorialCharacter::OnPlayerFar()
{
    m_isPlayerNear = false;
    RefreshSpeechBubble();
}

void TutorialCharacter::RefreshSpeechBubble()
{
    if (!m_speechBubble)
        return;
    if (m_isPlayerNear && !m_textToSay.empty())
        m_speechBubble->Show();
    else
        m_speechBubble->Hide();
}

void TutorialCharacter::ClearAnimatorFlags()
{
    // Only steps raise the guide's flags, and each raises one; the controller's numbers stay as they are.
    if (m_tutorialStep.shouldAnimate && !m_tutorialStep.animTriggerName.empty())
        m_bossAnimator->SetBool(m_tutorialStep.animTriggerName, false);
}

Routine TutorialCharacter::MoveToStep(TutorialStep step, int chapterIndex, int stepIndex)
{
    // Must run before m_tutorialStep is replaced, as the flag to lower is named in the old step.
    // The first step has none to lower.
    if (std::exchange(m_hasPlayedStep, true))
        ClearAnimatorFlags();
    m_tutorialStep = step;
    Transform& self = GetTransform();
    // Squared, so 0.3 units off gives 0.09 and he stays, while 0.4 gives 0.16 and he is placed.
    // The agent is off by then, and m_lastPosition moves along so that the jump does not show as
    // speed.
    if (LengthSquared(step.basePos - self.Position()) > kNearEnough) {
        m_moveSequence.Kill();
        m_navMeshAgent->SetEnabled(false);
        self.SetPosition(step.basePos);
        self.SetRotation(FromEuler(step.baseRot));
        m_lastPosition = step.basePos;
    }
    m_lastChapterIndex = chapterIndex;
    m_lastStepIndex = stepIndex;

    if (!step.shouldMove) {
        if (step.shouldAnimate && step.animTiming == AnimationTiming::OnStart)
            m_bossAnimator->SetBool(step.animTriggerName, true);
        co_await Seconds(step.stepTime);
        co_return;
    }

    co_await WaitForDestinationReach(step.targetPos);
    if (step.shouldAnimate && step.animTiming == AnimationTiming::OnEnd)
        m_bossAnimator->SetBool(step.animTriggerName, true);
    const float speed = m_navMeshAgent->m_speed;
    // The agent stops short of the spot, so a tween covers the rest at the same speed. A speed of
    // zero gives no duration instead of a division by zero.
    const float duration = speed > 0 ? Distance(self.Position(), step.targetPos) / speed : 0;
    m_moveSequence = Tweens::Sequence(this)
                         .Append(Tweens::Move(&self, step.targetPos, duration))
                         .Join(Tweens::Rotate(&self, step.targetRot, kFinalTurnTime));
    // Waits for the longer of move and turn: 0.5 units at speed 2 take 0.25 seconds, so the turn's
    // 0.3 counts.
    co_await Seconds(std::max(duration, kFinalTurnTime));
    co_await Seconds(step.stepTime);
}

Routine TutorialCharacter::WaitForDestinationReach(Vec3 target)
{
    co_await NextFrame();
    Transform& self = GetTransform();
    const float speed = m_navMeshAgent->m_speed;
    // Brings him on to the mesh before the agent takes over; up to 0.1 units off is left to the
    // agent.
    if (const std::optional<Vec3> onMesh = NavMesh::NearestPoint(self.Position(), kMeshSearch)) {
        const float away = Distance(*onMesh, self.Position());
        if (away > kOffMesh) {
            m_moveSequence.Kill();
            const float duration = speed > 0 ? away / speed : 0;
            m_moveSequence = Tweens::Sequence(this).Append(Tweens::Move(&self, *onMesh, duration));
            co_await Seconds(duration);
        }
    }

    m_navMeshAgent->SetEnabled(true);
    // Without a path he is put on the target at once. MoveToStep then finds no distance left and
    // only turns him.
    if (!m_navMeshAgent->SetDestination(target)) {
        Log::Error("BANG");
        m_navMeshAgent->SetEnabled(false);
        self.SetPosition(target);
        co_return;
    }
    m_lastPosition = self.Position();
    // A path that stops short arrives at its own end.
    const Vec3 destination = m_navMeshAgent->Destination();
    // The margin of 0.1 keeps the loop from waiting on an agent that halts just outside its
    // stopping distance: with 0.5, it ends at 0.6.
    while (Distance(self.Position(), destination) > m_navMeshAgent->m_stoppingDistance + kOffMesh) {
        // OnPhysicsStep moves m_lastPosition on, so this is the way since the last physics step.
        const Vec3 moved = self.Position() - m_lastPosition;
        if (LengthSquared(moved) > kMovedEnough) {
            // Height is dropped so that slopes do not tilt him; a purely vertical move gives no
            // heading and is skipped.
            const Vec3 heading = Normalized(Vec3(moved.x, 0, moved.z));
            if (LengthSquared(heading) > 0)
                self.SetRotation(Slerp(self.Rotation(), LookRotation(heading), kTurnShare));
        }
        co_await NextFrame();
        // Checked after the frame, since ForceStopMove may have run or the path been lost
        // meanwhile.
        if (!m_navMeshAgent->IsEnabled() || !m_navMeshAgent->HasPath())
            break;
    }
    // Off again, so that the agent does not work against the closing tween in MoveToStep.
    m_navMeshAgent->SetEnabled(false);
}

// Share of the player's top speed: 0.1 units in a step of 0.02 seconds is 5 a second, which
// against a top speed of 10 gives 0.5. It is not capped at 1.
float TutorialCharacter::GetSpeed() const
{
    const float step = Time::FixedStep();
    const float maxSpeed = ApplicationManager::Config().game.maxPlayerSpeed;
    if (step <= 0 || maxSpeed <= 0)
        return 0;
    return Distance(GetTransform().Position(), m_lastPosition) / step / maxSpeed;
}

void TutorialCharacter::OnPhysicsStep()
{
    float speed = GetSpeed();
    // A rise counts at once, a fall is smoothed: from 1 to a standstill it reads 0.8, then 0.64,
    // so the walk fades out instead of snapping.
    if (speed <= m_lastAnimationSpeed)
        speed = m_lastAnimationSpeed + (speed - m_lastAnimationSpeed) * kSpeedFall;
    m_lastAnimationSpeed = speed;
    m_bossAnimator->SetFloat("MovementSpeed", speed);
    // Comes last, because GetSpeed measures from the old position.
    m_lastPosition = GetTransform().Position();
}

void TutoCanvas::OnStart()
{
    GetObject().SetActive(true);
    m_canvasGroup->m_alpha = 0;
    Tweens::Fade(m_canvasGroup.Get(), 1, kCanvasFadeTime);
}

void TutoCanvas::StartHide()
{
    // The object is switched off only when the fade is over; doing it earlier would hide the
    // canvas at once.
    Tweens::Fade(m_canvasGroup.Get(), 0, kCanvasFadeTime).OnComplete(this, &TutoCanvas::OnHideComplete);
}

void TutoCanvas::OnHideComplete() { GetObject().SetActive(false); }

}  // namespace Quillo
