#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "game/world/tasks/tool_type.h"

#include <string>

namespace Quillo {

class CharacterAnimation;
class CharacterAttack;
class ParticleEmitter;

/// A way to hurt: its tool comes out when equipped, its clip plays at the firing rate, and the clip's blow lands
/// through Activate().
class Weapon : public Component {
public:
    LayerMask layersToHit;
    Handle<CharacterAttack> characterAttack;
    std::string m_animationName;  ///< The animator trigger of a blow.
    ToolType m_weaponType = ToolType::Fist;
    int damages = 1;
    float firingRate = 1;  ///< Blows a second, above 0.
    float range = 4.5f;    ///< Units: how near the fighters come before they strike.
    Handle<CharacterAnimation> m_characterAnimation;

    bool IsEquipped() const;
    /// Takes the tool out and starts striking; nothing if it is out already.
    virtual void Equip();
    /// Puts the tool away and stops striking; nothing if it is away.
    virtual void Desequip();
    virtual void Trigger();
    /// The blow itself, at the clip's moment of impact.
    virtual void Activate() {}

private:
    Routine FireCR();

    RoutineHandle m_firing;
};

/// Strikes whatever stands just before the attacker.
class MeleeWeapon final : public Weapon {
public:
    void Activate() override;
};

/// Shoots at the attacker's closest enemy, who may be missed.
class RangedWeapon final : public Weapon {
public:
    Handle<ParticleEmitter> m_particles;  ///< The muzzle flash.
    float m_percentChanceToHit = 100;     ///< 0..100.

    void Activate() override;
    /// For a draw in 0..1. Nothing hits at 0 percent, everything at 100.
    bool Hits(float draw) const { return m_percentChanceToHit > 0 && draw * 100 <= m_percentChanceToHit; }
};

}  // namespace Quillo
