#pragma once

#include "engine/render/material.h"
#include "game/characters/combat/character_health.h"
#include "game/world/currency/currency.h"

namespace Quillo {

class Animator;
class CharacterSkin;
class KillableCharacterTree;
class Ragdoll;

/// The life of a passer-by or a gang fighter. A blow stuns him; death throws him as a ragdoll, pays the player a
/// bounty, and sinks him into the ground.
class KillableCharacterHealth final : public CharacterHealth {
public:
    Handle<KillableCharacterTree> tree;
    Handle<Animator> m_animator;
    Handle<Ragdoll> m_ragdoll;
    Handle<CharacterSkin> m_skin;  ///< Optional: takes the dead look.
    Material m_deadMat;
    static inline StaticEvent<HealthType> onDeath;
    bool giveSoftCurrencyOnDeath = true;

    bool isStunned() const { return m_isStunned; }

    /// Gone at once, with no bounty and no news: a minigame has no room for him.
    void InstaKill() { GetObject().Destroy(); }
    /// The bounty, from a share of the dearest tile that the player has met.
    static uint64_t RewardOnKill(uint64_t highestTilePrice);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ApplyDamageEffect() override;
    void ApplyDeadEffect(int forceMult) override;

    void Crush();
    void AddForceOnRagdoll(Vec3 direction, int forceMult);
    void GiveRewardOnDeath(const Transform& origin, Currency::Type currency);
    Routine ListenForMinigamesCR();
    Routine StunCR();
    Routine DisappearCR();

    bool m_isStunned = false;
};

}  // namespace Quillo
