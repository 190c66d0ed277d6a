#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "game/characters/health_type.h"

namespace Quillo {

class Collider;
class HealthBar;
class ParticleEmitter;

/// The life of a body that can be hurt, and its bar from the pool. Damage counts only once the bar has arrived.
class CharacterHealth : public Component {
public:
    HealthType healthType = HealthType::PLAYER;
    Handle<Collider> m_collider;
    Template<ParticleEmitter> m_particleOnHit;           ///< Optional: played, and gone, at each hit point.
    bool m_showHealthBar = false;                        ///< The bar is on show from the start.
    Handle<ParticleEmitter> m_smokeApparitionParticles;  ///< Optional: played when the body comes into the world.
    int lifepoints = 2;                                  ///< At most, and at the start.

    int currentLifePoints = 0;
    bool isDead = false;
    bool isPartOfQuest = false;

    /// Null until the pool has lent one, and again once it is dead.
    HealthBar* GetHealthBar() const;
    bool IsAlive() const { return !isDead; }

    /// Ignored while dead or before the bar has arrived. `forceMult` is what a fatal blow throws the body with.
    void TakeDamages(Vec3 hitPosition, int damagesAmount, int forceMult);
    /// Plays the arrival smoke and sends for a bar.
    virtual void Init();

protected:
    void OnCreate() override;
    void OnStart() override { currentLifePoints = lifepoints; }

    virtual void ApplyDamageEffect() {}
    virtual void ApplyDeadEffect(int /*forceMult*/) { isDead = true; }

    /// Waits, one frame at a time, for the pool; stops any earlier wait.
    void WaitForHealthBar();
    /// Hands the bar back, and forgets it.
    void ReturnHealthBar();
    /// The hit effect, when there is one, plays there once and goes.
    void PlayHitEffect(Vec3 position) const;

private:
    Routine WaitForHealthBarCR();

    Handle<HealthBar> m_healthBar;
    RoutineHandle m_barWait;
};

/// The player's life: his death is everyone's news, his heal comes after a fight, and a revive fills him up.
class PlayerHealth final : public CharacterHealth {
public:
    static inline StaticEvent<> onDeath;
    static inline ClassWide<bool> isPlayerDead;

private:
    void OnCreate() override;
    void ApplyDamageEffect() override;
    void ApplyDeadEffect(int forceMult) override;

    void Heal();
    void Revive();
    /// After a world change the old world's bar has gone back to its pool.
    void FetchNewBar();

    Tween m_heal;
};

}  // namespace Quillo
