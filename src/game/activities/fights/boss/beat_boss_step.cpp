/*
 * Runs the tapping duel with a boss. StartStep shows an arrow and arms the trigger after a delay;
 * once the player is inside, CheckIfStepCompleted holds him in place and turns taps into punches
 * until the required count is reached. A short while after he is caught, the duel is announced by
 * a static event. EndStep finishes a won duel, while leaving the trigger, cancelling or destroying
 * the step goes through ReleasePlayer, which undoes the hold.
 */
#include "game/activities/fights/boss/beat_boss_step.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/layers.h"
#include "game/ui/arrows/indicator_arrow_3d.h"
#include "game/ui/arrows/indicator_arrow_manager.h"

namespace Quillo {
namespace {

using ArrowType = IndicatorArrowManager::ArrowType;
using InputControllers::InputManager;

}  // namespace

std::optional<Vec3> BeatBossStep::PinnedFacing(Vec3 stepForward, Vec3 bossPosition, Vec3 playerPosition)
{
    // With the step facing (0, 0, 1) and the player 3 units along x from the boss, the side is (1,
    // 0, 0) and the result (share, 0, 1 - share). With no flat distance there is no direction to
    // blend, hence the empty result.
    const Vec3 side = Normalized(Flat(playerPosition - bossPosition));
    if (side == Vec3())
        return std::nullopt;
    return stepForward + (side - stepForward) * kFacingShare;
}

void BeatBossStep::OnStart()
{
    BossFightStep::OnStart();
    // Stays off until ArmCR, so the player cannot be caught before the step has begun.
    if (m_trigger)
        m_trigger->SetEnabled(false);
}

void BeatBossStep::StartStep()
{
    BossFightStep::StartStep();
    // The animator is looked for under the first child alone, so the boss's model must come first.
    if (m_bossCharacter && !m_bossCharacter->Children().empty())
        m_bossAnimator = m_bossCharacter->Children().front()->FindInChildren<Animator>();
    StartRoutine(ArmCR());
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get(); arrows && m_bossCharacter) {
        m_arrow = arrows->CreateArrow(ArrowType::AROUND_PLAYER, m_bossCharacter.Get(), false);
        if (m_arrow)
            m_arrow->showOnlyAround = true;
    }
}

Routine BeatBossStep::ArmCR()
{
    co_await Seconds(kArmingDelay);
    if (m_trigger)
        m_trigger->SetEnabled(true);
    // Until now taps are ignored, even if the player is already held.
    m_canHit = true;
}

bool BeatBossStep::IsPlayer(const Collider& other) const
{
    return other.GetObject().GetLayer() == Layers::kPlayer && other.GetObject().Find<PlayerHealth>();
}

void BeatBossStep::OnTriggerEnter(Collider& other)
{
    if (IsPlayer(other))
        m_playerHasEntered = true;
}

void BeatBossStep::OnTriggerExit(Collider& other)
{
    if (!IsPlayer(other))
        return;
    m_playerHasEntered = false;
    ReleasePlayer();
}

bool BeatBossStep::CheckIfStepCompleted()
{
    // Past this test m_player is known to exist; HoldPlayer and Punch rely on that and do not
    // check it.
    if (!m_playerHasEntered || !m_hasStarted || !m_player)
        return false;
    m_player->SetIsInTask(true);
    DestroyArrow();
    // The rest runs on each call, but the announcement must start once per hold, so this flag
    // guards it.
    if (!m_holdsPlayer) {
        m_holdsPlayer = true;
        m_announcement = StartRoutine(AnnounceDuelCR());
    }
    bossPhrase.clear();
    ShowStepCamera();
    HoldPlayer();
    if (InputManager::TouchUp() && m_canHit)
        Punch();
    // The punch above is already counted: if 5 hits are required, the call that lands the fifth
    // returns true.
    return m_currentNbrOfHit >= m_requiredNbrOfHit;
}

Routine BeatBossStep::AnnounceDuelCR()
{
    // Set ahead of the delay, so that AITileSpawner holds back new groups even before the event
    // clears the present ones.
    if (m_player)
        m_player->IsBossFighting = true;
    co_await Seconds(kDuelDelay);
    // Tells ReleasePlayer that the start was announced, so that it raises the leaving event too.
    m_announced = true;
    setBeatBossStepAction.Raise();
}

void BeatBossStep::HoldPlayer()
{
    m_player->Movement().m_preventFromMoving = true;
    Transform& body = m_player->GetTransform();
    // Moved first, because the facing below is worked out from the new position.
    if (m_playerTargetTRS)
        body.SetPosition(m_playerTargetTRS->Position());
    const Vec3 boss = m_bossCharacter ? m_bossCharacter->Position() : GetTransform().Position();
    // Standing on the boss, he keeps the heading that he has.
    if (const std::optional<Vec3> facing = PinnedFacing(GetTransform().Forward(), boss, body.Position()))
        body.SetForward(*facing);
}

void BeatBossStep::Punch()
{
    ++m_currentNbrOfHit;
    onTapBossAction.Raise(m_currentNbrOfHit, m_requiredNbrOfHit);
    if (m_hitParticles)
        m_hitParticles->Play();
    // Counted from 1 after the increment: hits 1, 3 and 5 use the right fist, 2 and 4 the left.
    m_player->GetAnimator().SetTrigger(m_currentNbrOfHit % 2 == 1 ? "PunchRight" : "PunchLeft");
    if (m_bossAnimator)
        m_bossAnimator->SetTrigger("Hit");
}

void BeatBossStep::EndStep()
{
    if (m_bossAnimator)
        m_bossAnimator->SetBool("Dead", true);
    // Cleared here, so a later ReleasePlayer returns at once and a won duel is not reported as
    // left.
    m_holdsPlayer = false;
    m_announced = false;
    m_announcement.Stop();
    if (m_player) {
        m_player->Movement().m_preventFromMoving = false;
        m_player->SetIsInTask(false);
    }
    m_hasStarted = false;
    ShowBaseCamera();
}

void BeatBossStep::CancelStep()
{
    ReleasePlayer();
    BossFightStep::CancelStep();
    DestroyArrow();
    if (m_player)
        m_player->IsFighting = false;
}

void BeatBossStep::ReleasePlayer()
{
    // Makes repeated calls harmless: exit, cancel and destruction may follow one another, and only
    // the first that finds the player held does the work.
    if (!std::exchange(m_holdsPlayer, false))
        return;
    // Stopped before the flag is read, so a player who leaves during the delay causes neither
    // event.
    m_announcement.Stop();
    if (std::exchange(m_announced, false))
        onLeaveBeatBossStep.Raise();
    ShowBaseCamera();
    if (!m_player)
        return;
    m_player->Movement().m_preventFromMoving = false;
    m_player->SetIsInTask(false);
    m_player->IsBossFighting = false;
}

void BeatBossStep::OnDestroy()
{
    ReleasePlayer();
    DestroyArrow();
}

void BeatBossStep::DestroyArrow()
{
    IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get();
    if (m_arrow && arrows)
        arrows->DestroyArrow(*m_arrow);
    // Forgotten even when the manager is gone, so the later calls find nothing left to destroy.
    m_arrow = {};
}

}  // namespace Quillo
