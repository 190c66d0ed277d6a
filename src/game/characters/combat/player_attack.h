#pragma once

#include "game/characters/combat/character_attack.h"

namespace Quillo {

class PlayerCharacter;
class SphereCollider;

/// The player fights by himself: he starts when an enemy comes near, punches those close and shoots the others, stops
/// for tasks and for cops, and heals a while after the last blow.
class PlayerAttack final : public CharacterAttack {
public:
    static inline StaticEvent<> onHealFromCombat;
    static inline StaticEvent<> onStartFight;

    float m_rangeBeforeSwitchingToMelee = 2.5f;  ///< Units: nearer than this he punches.
    bool m_useRangedWeapon = true;
    float m_timeBeforeHealFromCombat = 5;  ///< Seconds after a fight.
    Handle<SphereCollider> m_detectionSphere;

    bool IsMeleeAttacking() const { return m_isMeleeAttacking; }

    void StartToFight() override;
    void UpdateFight() override;
    void StopFight() override;

    /// Forgets the fight and its enemies; the weapons stay as they are.
    void Reset();
    /// Stops the fight and the heal too.
    void SwapWorldReset();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void StartToDetectEnemies();
    bool IsBusy() const;
    /// Drops gone and dead entries from the front; true while a living one remains.
    void PruneEnemies();
    void Switch(Weapon& away, Weapon& out);
    /// The flag that cops react to.
    void SetDoingBad(bool isDoingBad) const;
    Routine HealCR();

    Handle<PlayerCharacter> m_playerCharacter;
    RoutineHandle m_heal;
    bool m_canDetectEnemies = false;
    bool m_isMeleeAttacking = false;
};

}  // namespace Quillo
