/*
 * Keeps a list of enemies from trigger contacts and offers the closest one as a target. OnStart
 * hands each weapon its owner and the layers it may hit, which the weapons need before their blows
 * can land. AIAttack adds a current weapon, picked from the attack type, and equips or puts away
 * that one.
 */
#include "game/characters/combat/character_attack.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/combat/weapon.h"

namespace Quillo {
namespace {

CharacterHealth* LivingHealthOf(const Object& object)
{
    CharacterHealth* health = object.Find<CharacterHealth>();
    return health && health->IsAlive() ? health : nullptr;
}

}  // namespace

void CharacterAttack::OnStart()
{
    if (!m_canFight)
        return;
    for (Weapon* weapon : {m_meleeWeapon.Get(), m_rangedWeapon.Get()}) {
        if (weapon) {
            weapon->layersToHit = enemyLayers;
            weapon->characterAttack = this;
        }
    }
}

void CharacterAttack::OnTriggerEnter(Collider& other)
{
    const Object& object = other.GetObject();
    if (!enemyLayers.Contains(object.GetLayer()))
        return;
    CharacterHealth* health = LivingHealthOf(object);
    // One entry for each health, so a single removal on exit is enough to forget it.
    if (health && !Contains(m_enemies, health))
        m_enemies.emplace_back(health);
}

void CharacterAttack::OnTriggerExit(Collider& other)
{
    // Neither layer nor life is checked here, so an enemy that died or changed layer inside the
    // volume is still removed.
    if (const CharacterHealth* health = other.GetObject().Find<CharacterHealth>())
        RemoveFirst(m_enemies, health);
}

Object* CharacterAttack::GetClosestEnemy() const
{
    const Vec3 position = GetTransform().Position();
    Object* closest = nullptr;
    float closestDistance = kInfinity;
    for (const Handle<CharacterHealth>& enemy : m_enemies) {
        // A body destroyed in the volume leaves no exit behind.
        if (!enemy)
            continue;
        // The strict comparison keeps the earlier entry on a tie: with distances 4, 2 and 2 the
        // second one wins.
        if (const float distance = Distance(enemy->GetTransform().Position(), position); distance < closestDistance) {
            closest = &enemy->GetObject();
            closestDistance = distance;
        }
    }
    return closest;
}

void AIAttack::OnStart()
{
    CharacterAttack::OnStart();
    // Authored fighters never go through the setter.
    Init();
}

void AIAttack::SetCurrentAttackType(AttackType type)
{
    m_attackType = type;
    Init();
}

// Takes the melee weapon for every type but Range. The result may be null, which StartToFight and
// StopFight allow for.
void AIAttack::Init() { m_currentWeapon = m_attackType == AttackType::Range ? m_rangedWeapon : m_meleeWeapon; }

void AIAttack::StartToFight()
{
    if (m_currentWeapon)
        m_currentWeapon->Equip();
}

void AIAttack::StopFight()
{
    if (m_currentWeapon)
        m_currentWeapon->Desequip();
}

}  // namespace Quillo
