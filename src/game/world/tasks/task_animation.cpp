/*
 * Links a station's state to its scene. OnCreate subscribes to the station's changes and puts the
 * scene at rest; from then on AnimateTaskState first stops whatever was playing and then calls the
 * one virtual step that fits the new state. The derived kinds fill in those steps and share the
 * helpers for the bop, the worker's pose and the done effects. The worker is looked up afresh at
 * each call, so a step acts on whoever holds the station at that moment.
 */
#include "game/world/tasks/task_animation.h"

#include "engine/animation/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/characters/character.h"
#include "game/characters/character_animation.h"
#include "game/characters/player/player_character.h"
#include "game/presentation/effects/fx_spawner.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {
namespace {

constexpr float kBopScale = 1.2f;
constexpr float kBopTime = 0.25f;

}  // namespace

void TaskAnimation::OnCreate()
{
    m_taskBehaviour->OnTaskStateChanged.Add(this, &TaskAnimation::AnimateTaskState);
    // Taken before any bop has run, since each bop must end at this scale.
    if (m_taskTransform)
        m_baseTaskTransformScale = m_taskTransform->LocalScale();
    StopAllEvents();
    StopAllRoutines();
    AnimateReturnToTaskReadyFromDoing();
}

void TaskAnimation::OnDestroy()
{
    if (m_taskTransform)
        Tweens::Kill(m_taskTransform.Get());
    m_taskTween.Kill();
    if (m_taskBehaviour)
        m_taskBehaviour->OnTaskStateChanged.RemoveAll(this);
}

void TaskAnimation::AnimateTaskState(TaskState taskOldState, TaskState taskNewState)
{
    StopAllEvents();
    StopAllRoutines();
    switch (taskNewState) {
    case TaskState::Done: AnimateTaskDone(); break;
    case TaskState::Doing: AnimateTaskProgress(); break;
    // Ready is reached in two ways: from Done the cooldown is over and the station bops, from
    // Doing the run was cancelled and the scene only goes back to rest.
    case TaskState::Ready:
        if (taskOldState == TaskState::Done)
            AnimateTaskReadyFromDone();
        else
            AnimateReturnToTaskReadyFromDoing();
        break;
    }
}

void TaskAnimation::PlayTaskReadyTween()
{
    if (!m_taskTransform)
        return;
    // A bop cut short may leave the scale between the two sizes; the new one still ends right,
    // because its targets come from the stored scale. A scale of 1 goes to 1.2 in 0.25 s, sounds,
    // and is back after 0.5 s.
    m_taskTween.Kill();
    Transform* target = m_taskTransform.Get();
    m_taskTween =
        Tweens::Sequence(target)
            .Append(Tweens::Scale(target, m_baseTaskTransformScale * kBopScale, kBopTime))
            .AppendCallback(this,
                            [this] {
                                SoundManager::Instance()->PlaySound(
                                    SoundKeys::Sfx::Bop, PlaySoundOptions::ThreeDimensional(GetTransform().Position()));
                            })
            .Append(Tweens::Scale(target, m_baseTaskTransformScale, kBopTime).SetEase(Ease::OutBack));
}

void TaskAnimation::AnimateTaskDone()
{
    for (const StringTFM& fx : m_taskDoneFxList) {
        if (fx.fxName.empty())
            continue;
        // Without a point of its own the effect plays at the station, and a null transform is
        // passed on with it.
        Transform* at = fx.fxTransform ? fx.fxTransform.Get() : &GetTransform();
        FxSpawner::PlayEffect(fx.fxName, at->Position(), fx.fxTransform.Get());
    }
    // A null worker fails the cast as well, so an abandoned station makes no sound.
    if (dynamic_cast<PlayerCharacter*>(Worker()))
        SoundManager::Instance()->PlaySound(SoundKeys::UI::FinishTask);
}

Character* TaskAnimation::Worker() const { return m_taskBehaviour ? m_taskBehaviour->activeCharacter() : nullptr; }

void TaskAnimation::SetWorkerPose(std::string_view flag, bool on, bool withTool) const
{
    Character* worker = Worker();
    if (!worker || !worker->IsInitialized())
        return;
    worker->GetAnimator().SetBool(flag, on);
    if (!withTool || !worker->m_characterAnimation)
        return;
    if (on)
        worker->m_characterAnimation->ShowTool(m_taskBehaviour->toolType());
    else
        worker->m_characterAnimation->HideTool(m_taskBehaviour->toolType());
}

float TaskAnimation::CooldownAfter(float seconds) const
{
    // With a cooldown of 10 s, 0.5 leaves 9.5; with one of 0.3 s the result is 0 instead of a
    // negative time.
    return std::max(m_taskBehaviour->TaskFullCooldown() - seconds, 0.0f);
}

}  // namespace Quillo
