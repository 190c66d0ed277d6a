/*
 * Runs the player's automatic fight, one frame at a time. The inherited trigger code fills the
 * enemy list; OnUpdate works out whether one is in melee range, updates a running fight, ends it
 * when the list is empty or he is busy, and then prunes the list, which is also where a new fight
 * starts. Ending a fight starts a timed wait whose event triggers the heal. Nothing runs until the
 * saved data is ready and the player has been found.
 */
#include "game/characters/combat/player_attack.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/character_animation.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/combat/weapon.h"
#include "game/characters/cops/bad_quest_behavior.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/minigame_behaviour.h"

namespace Quillo {
namespace {

constexpr int kWeaponLayer = 1;

}  // namespace

void PlayerAttack::OnCreate()
{
    GameDatas::WhenInitialized({this, &PlayerAttack::StartToDetectEnemies});
    GameManager::onWorldChange.Add(this, &PlayerAttack::SwapWorldReset);
    AMinigameBehaviour::onMinigameStart.Add(this, &PlayerAttack::SwapWorldReset);
    // Without a ranged weapon he can only punch, so the sphere shrinks to punching range and
    // farther enemies start no fight.
    if (!m_useRangedWeapon && m_detectionSphere)
        m_detectionSphere->m_radius = m_rangeBeforeSwitchingToMelee;
}

void PlayerAttack::StartToDetectEnemies()
{
    m_playerCharacter = GetObject().FindInParents<PlayerCharacter>();
    m_canDetectEnemies = true;
}

bool PlayerAttack::IsBusy() const { return m_playerCharacter->IsInTask() || PlayerCharacter::copsChasingCount > 0; }

void PlayerAttack::OnUpdate()
{
    if (!m_playerCharacter || m_playerCharacter->IsRiding() || m_playerCharacter->IsBossFighting)
        return;
    const Vec3 position = GetTransform().Position();
    // Worked out before the checks below, so IsMeleeAttacking stays current even while he may not
    // fight.
    m_isMeleeAttacking = std::ranges::any_of(m_enemies, [&](const Handle<CharacterHealth>& enemy) {
        return enemy && Distance(enemy->GetTransform().Position(), position) < m_rangeBeforeSwitchingToMelee;
    });
    if (!m_canDetectEnemies || !m_canFight || PlayerHealth::isPlayerDead)
        return;

    if (m_playerCharacter->IsFighting) {
        UpdateFight();
        if (m_enemies.empty() || IsBusy())
            StopFight();
    }
    // Runs after the fight's update, so when the last enemy is dropped here, the fight ends on the
    // next frame.
    PruneEnemies();
}

void PlayerAttack::PruneEnemies()
{
    for (auto entry = m_enemies.begin(); entry != m_enemies.end(); ++entry) {
        if (!*entry || (*entry)->isDead) {
            // One a frame: the next frame's walk finds the rest.
            m_enemies.erase(entry);
            // The erase has invalidated the iterator, so the walk must end here. With a dead entry
            // in front of a living one, the fight starts a frame later.
            return;
        }
        // StartToFight sets IsFighting, so further living entries do not start the fight again.
        if (!m_playerCharacter->IsFighting && !IsBusy())
            StartToFight();
    }
}

void PlayerAttack::StartToFight()
{
    onStartFight.Raise();
    m_playerCharacter->IsFighting = true;
    // A heal still pending from the last fight must not arrive in the middle of this one.
    m_heal.Stop();
}

void PlayerAttack::UpdateFight()
{
    if (!m_meleeWeapon || !m_rangedWeapon)
        return;
    Object* enemy = GetClosestEnemy();
    if (!enemy)
        return;
    onUpdateFight.Raise(enemy);
    // With no enemy in melee range and the ranged weapon turned off, neither branch runs and the
    // weapons stay as they are.
    if (m_isMeleeAttacking)
        Switch(*m_rangedWeapon, *m_meleeWeapon);
    else if (m_useRangedWeapon)
        Switch(*m_meleeWeapon, *m_rangedWeapon);
}

void PlayerAttack::Switch(Weapon& away, Weapon& out)
{
    // Called on each frame with a target. Both calls do nothing when the weapon is already in that
    // state, so the firing rhythm is not restarted.
    away.Desequip();
    out.Equip();
    m_playerCharacter->GetAnimator().SetLayerWeight(kWeaponLayer, 1);
    // Repeated during the fight, so a flag refused in the grace period is raised once that is
    // over.
    SetDoingBad(true);
}

void PlayerAttack::SetDoingBad(bool isDoingBad) const
{
    if (m_playerCharacter && m_playerCharacter->badQuestBehavior)
        m_playerCharacter->badQuestBehavior->SetIsDoingBad(isDoingBad);
}

void PlayerAttack::StopFight()
{
    if (!m_meleeWeapon || !m_rangedWeapon)
        return;
    m_meleeWeapon->Desequip();
    m_rangedWeapon->Desequip();
    m_playerCharacter->IsFighting = false;
    SetDoingBad(false);
    m_playerCharacter->GetAnimator().SetLayerWeight(kWeaponLayer, 0);
    m_heal.Stop();
    m_heal = StartRoutine(HealCR());
}

Routine PlayerAttack::HealCR()
{
    co_await Seconds(m_timeBeforeHealFromCombat);
    onHealFromCombat.Raise();
}

void PlayerAttack::Reset()
{
    if (m_playerCharacter)
        m_playerCharacter->IsFighting = false;
    SetDoingBad(false);
    m_enemies.clear();
}

void PlayerAttack::SwapWorldReset()
{
    if (m_playerCharacter)
        StopFight();
    // Must follow StopFight, which may just have started the wait for a heal; this cancels it.
    StopAllRoutines();
    m_heal = {};
    // Clears the fighting flag even where StopFight left early for want of a weapon.
    Reset();
}

}  // namespace Quillo
