/*
 * Decides what a passer-by or fighter does: wander, chase, fight, flee or lie dead. Each update
 * first acts on the flags, moving him or turning him to his target, then lets distances and the
 * shared state of the player and cops choose the next state. Changing state goes through Leave,
 * which stops the movement's routines, and Enter, which sets the new flags. The routine for a
 * chase or flight is therefore started after the change.
 */
#include "game/characters/fighters/killable_character_tree.h"

#include "engine/scene/object.h"
#include "game/characters/combat/character_attack.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/combat/weapon.h"
#include "game/characters/fighters/killable_character_health.h"
#include "game/characters/fighters/killable_character_movement.h"
#include "game/characters/player/player_character.h"

namespace Quillo {
namespace {

using enum KillableCharacterTree::StateBehavior;

/// Beyond the weapon's range by this much, a fighter gives chase again.
constexpr float kCombatSlack = 1;

// True while a cop is chasing or the player is dead, the times when nobody here fights.
bool StreetsAreCalm() { return PlayerCharacter::copsChasingCount > 0 || PlayerHealth::isPlayerDead; }

}  // namespace

void KillableCharacterTree::OnStart()
{
    // Both components report back through this pointer: the movement sets flags and its first
    // state, the health reports death.
    killableCharacterMovement->tree = this;
    killableCharacterHealth->tree = this;
}

void KillableCharacterTree::SetCurrentStateFlag(int flags)
{
    if (flags == m_stateFlag)
        return;
    // Only one bit ever changes at a time.
    const int change = flags - m_stateFlag;
    if (change < 0 && -change == Moving)
        killableCharacterMovement->StopMoving();
    else if (change == Moving)
        killableCharacterMovement->StartMoving();
    m_stateFlag = flags;
}

void KillableCharacterTree::SetCurrentStateBehavior(StateBehavior state)
{
    // Dead is final, and entering the current state again does nothing, so a running routine isn't
    // cut off by a repeated request.
    if (state == m_stateBehavior || m_stateBehavior == Dead)
        return;
    Leave(m_stateBehavior);
    m_stateBehavior = state;
    Enter(state);
}

void KillableCharacterTree::Leave(StateBehavior state)
{
    killableCharacterMovement->StopAllRoutines();
    // Wandering may be left with Moving still set. Chasing and Fleeing need it anyway, and Dead
    // clears it.
    if (state == Chasing || state == Fleeing) {
        SetCurrentStateFlag(m_stateFlag & ~Moving);
    } else if (state == Combating) {
        characterAttack->StopFight();
        SetCurrentStateFlag(m_stateFlag & ~Attacking);
    }
}

void KillableCharacterTree::Enter(StateBehavior state)
{
    switch (state) {
    case Wandering: killableCharacterMovement->StartRoutine(killableCharacterMovement->WanderCR()); break;
    case Combating:
        characterAttack->StartToFight();
        SetCurrentStateFlag(m_stateFlag | Attacking);
        break;
    case Dead:
        // Two calls, one bit each, as SetCurrentStateFlag requires.
        SetCurrentStateFlag(m_stateFlag & ~Attacking);
        SetCurrentStateFlag(m_stateFlag & ~Moving);
        break;
    case Chasing:
    case Fleeing: SetCurrentStateFlag(m_stateFlag | Moving); break;
    case StateBehavior::None: break;
    }
}

void KillableCharacterTree::StartFleeing(Object& enemy)
{
    // The state changes first, since Leave would stop a FleeCR that was already running.
    SetCurrentStateBehavior(Fleeing);
    killableCharacterMovement->StartRoutine(killableCharacterMovement->FleeCR(enemy));
}

void KillableCharacterTree::Engage(Object& enemy)
{
    if (m_isAgressive) {
        SetCurrentStateBehavior(Chasing);
        killableCharacterMovement->StartRoutine(killableCharacterMovement->ChaseCR(enemy));
    } else {
        StartFleeing(enemy);
    }
}

void KillableCharacterTree::OnUpdate()
{
    if (m_stateBehavior == Dead)
        return;
    StepFlags();
    StepState();
}

void KillableCharacterTree::StepFlags()
{
    // Compares the whole value, not one bit: he turns to his target only when he isn't moving as
    // well.
    if (m_stateFlag == Attacking)
        killableCharacterMovement->LookAtTarget();
    else if (m_stateFlag == Moving)
        killableCharacterMovement->Move();
}

float KillableCharacterTree::TargetDistance() const
{
    const Object* target = killableCharacterMovement->target();
    // Without a target, the distance exceeds any range.
    return target ? Distance(target->Position(), GetTransform().Position()) : kInfinity;
}

float KillableCharacterTree::WeaponRange() const
{
    const Weapon* weapon = characterAttack->currentWeapon();
    // Unarmed means a range of 0, so a chase turns into a fight only at no distance at all.
    return weapon ? weapon->range : 0;
}

void KillableCharacterTree::StepState()
{
    // A target may vanish between updates; these three states make no sense without one.
    const bool engaged = m_stateBehavior == Chasing || m_stateBehavior == Combating || m_stateBehavior == Fleeing;
    if (engaged && !killableCharacterMovement->target())
        return SetCurrentStateBehavior(Wandering);

    const float distance = TargetDistance();
    switch (m_stateBehavior) {
    case Wandering:
        if (PlayerHealth::isPlayerDead)
            break;
        // The same conditions as in StreetsAreCalm, checked early so that he doesn't start a chase
        // which the end of this method would cancel at once.
        if (Object* enemy = characterAttack->GetClosestEnemy(); enemy && PlayerCharacter::copsChasingCount == 0)
            Engage(*enemy);
        break;
    case Chasing:
        if (distance <= WeaponRange())
            SetCurrentStateBehavior(Combating);
        else if (distance > characterAttack->sightRange)
            SetCurrentStateBehavior(Wandering);
        break;
    case Combating:
        characterAttack->UpdateFight();
        // The slack keeps him from flickering between two states: with a weapon range of 2, he
        // starts fighting at 2 and gives chase again only beyond 3.
        if (distance > WeaponRange() + kCombatSlack) {
            Handle<Object> target = killableCharacterMovement->target();
            SetCurrentStateBehavior(Chasing);
            killableCharacterMovement->StartRoutine(killableCharacterMovement->ChaseCR(target));
        }
        break;
    case Fleeing:
        if (distance > characterAttack->sightRange)
            SetCurrentStateBehavior(Wandering);
        break;
    default: break;
    }
    // Comes after the switch so that it overrides whatever was chosen there. Someone already
    // wandering isn't disturbed, as the state is the same.
    if (StreetsAreCalm())
        SetCurrentStateBehavior(Wandering);
}

}  // namespace Quillo
