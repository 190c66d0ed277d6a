/*
 * Turns an equipped weapon into repeated blows. Equip shows the tool and starts a routine that
 * sets the attack trigger at the firing rate; the damage is dealt separately in Activate, so the
 * rhythm and the moment of impact are independent. Both kinds need the owner and layers that
 * CharacterAttack hands out.
 */
#include "game/characters/combat/weapon.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/characters/character_animation.h"
#include "game/characters/combat/character_attack.h"
#include "game/characters/combat/character_health.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo {
namespace {

constexpr int kMeleeColliders = 3;
constexpr float kMeleeRadius = 1.5f;
constexpr float kMeleeReach = 0.5f;
constexpr Vec3 kChest{0, 1, 0};

const GameConfig::IdleArcade& Tuning() { return ApplicationManager::Config().idleArcade; }

}  // namespace

// The visible tool is the state itself; no separate flag has to be kept in step.
bool Weapon::IsEquipped() const { return m_characterAnimation->IsToolActive(m_weaponType); }

void Weapon::Equip()
{
    if (IsEquipped())
        return;
    m_characterAnimation->ShowTool(m_weaponType);
    m_firing.Stop();
    m_firing = StartRoutine(FireCR());
}

void Weapon::Desequip()
{
    if (!IsEquipped())
        return;
    m_characterAnimation->HideTool(m_weaponType);
    // Breaks off a blow whose trigger has already been set.
    if (Animator* animator = m_characterAnimation->animator)
        animator->SetTrigger("CancelAttack");
    m_firing.Stop();
}

void Weapon::Trigger()
{
    if (Animator* animator = m_characterAnimation->animator)
        animator->SetTrigger(m_animationName);
}

Routine Weapon::FireCR()
{
    while (true) {
        Trigger();
        // The first blow comes at once, the rest at intervals: a rate of 2 waits half a second.
        co_await Seconds(1 / firingRate);
    }
}

void MeleeWeapon::Activate()
{
    if (!GetObject().IsActive() || !characterAttack)
        return;
    const Transform& attacker = characterAttack->GetTransform();
    // For an attacker at the origin facing +z the centre is (0, 1, 0.5), so the sphere reaches 2
    // units ahead at chest height.
    const Vec3 center = attacker.Position() + attacker.Forward() * kMeleeReach + kChest;
    std::array<Collider*, kMeleeColliders> buffer{};
    for (Collider* collider : Physics::OverlapSphere(center, kMeleeRadius, buffer, {.layers = layersToHit})) {
        CharacterHealth* health = collider->GetObject().Find<CharacterHealth>();
        // Life is checked again for each collider, so a body killed by this blow is passed over if
        // it turns up again.
        if (health && health->IsAlive())
            health->TakeDamages(collider->ClosestPoint(center), damages, Tuning().meleeWeaponForceAddedOnDeath);
    }
}

void RangedWeapon::Activate()
{
    if (!GetObject().IsActive() || !characterAttack)
        return;
    if (m_particles)
        m_particles->Play();
    // The flash has played by now, so a miss shows it too. At 70 percent a draw of 0.65 hits and
    // 0.8 misses.
    if (!Hits(Random().Value()))
        return;
    // The target is chosen at impact, so it may differ from the one that was closest when the clip
    // began.
    const Object* enemy = characterAttack->GetClosestEnemy();
    CharacterHealth* health = enemy ? enemy->FindInChildren<CharacterHealth>() : nullptr;
    if (health)
        health->TakeDamages(enemy->Position() + kChest, damages, Tuning().rangedWeaponForceAddedOnDeath);
}

}  // namespace Quillo
