#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

#include <vector>

namespace Quillo {

class CharacterHealth;
class Object;
class Weapon;

/// Gathers the living enemies that come within its trigger volume, and fights them with a melee and a ranged weapon.
class CharacterAttack : public Component, public TriggerListener {
public:
    Event<Object*> onUpdateFight;  ///< With the closest enemy, or null.
    LayerMask enemyLayers;
    bool m_canFight = true;
    Handle<Weapon> m_meleeWeapon;
    Handle<Weapon> m_rangedWeapon;

    virtual void StartToFight() {}
    virtual void UpdateFight() { onUpdateFight.Raise(GetClosestEnemy()); }
    virtual void StopFight() {}
    /// The nearest living enemy that is still there, the earlier of two at one distance; null if there is none.
    virtual Object* GetClosestEnemy() const;

    const std::vector<Handle<CharacterHealth>>& Enemies() const { return m_enemies; }

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Handle<CharacterHealth>> m_enemies;
};

/// A computer fighter's attack: one weapon, chosen by its kind.
class AIAttack final : public CharacterAttack {
public:
    enum class AttackType { Range, Melee };

    AttackType m_attackType = AttackType::Melee;
    float sightRange = 10;  ///< Units: how far he notices, and gives up a chase.

    AttackType CurrentAttackType() const { return m_attackType; }
    void SetCurrentAttackType(AttackType type);
    Weapon* currentWeapon() const { return m_currentWeapon; }
    /// Picks the weapon of the kind.
    void Init();

    void StartToFight() override;
    void StopFight() override;

private:
    void OnStart() override;

    Handle<Weapon> m_currentWeapon;
};

}  // namespace Quillo
