/*
 * Arms a body by placing two weapons on its root and an attack on a child that carries the sensing
 * sphere. The attack refers to both weapons, and each weapon to the animation it plays. The blow
 * itself comes back by another path: an event in the clip calls Activate on the weapon.
 */
#include "content/characters/combat.h"

#include "content/effects/stock_effects.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/characters/character_animation.h"
#include "game/characters/combat/player_attack.h"
#include "game/characters/combat/weapon.h"
#include "game/core/layers.h"
#include "game/presentation/sound/animation_event_callback.h"

namespace Quillo::Content {
namespace {

constexpr Vec3 kMuzzle{0.1f, 1.15f, 0.6f};

// Copies the figures that both kinds of weapon share. The chance to hit is not among them; AddArms
// sets it on the gun alone.
template <class Kind>
Kind& AddWeapon(Object& root, const Arms::Weapon& design, ToolType tool, std::string trigger,
                CharacterAnimation& animation)
{
    auto& weapon = root.Add<Kind>();
    weapon.m_weaponType = tool;
    weapon.m_animationName = std::move(trigger);
    weapon.damages = design.damages;
    weapon.firingRate = design.firingRate;
    weapon.range = design.range;
    weapon.m_characterAnimation = &animation;
    return weapon;
}

Effects::Layers MuzzleFlash()
{
    ParticleStyle flash = Effects::Sparkle().front();
    flash.loops = false;
    flash.rate = 0;
    flash.burst = 6;
    flash.duration = 0.05f;
    return {flash};
}

}  // namespace

template <class Attack>
Attack& AddArms(Object& root, const Arms& arms, CharacterAnimation& animation, AnimationEventCallback& events,
                LayerMask enemies)
{
    Object& sensor = root.AddChild("Sensor");
    sensor.SetLayer(Layers::kSensor);
    // The sphere is centred one unit up, so at ground level it reaches slightly less than its
    // radius: with a sight of 8, about 7.94.
    sensor.Add<SphereCollider>(arms.sight, kUp).m_isTrigger = true;
    auto& attack = sensor.Add<Attack>();
    attack.enemyLayers = enemies;

    auto& fist = AddWeapon<MeleeWeapon>(root, arms.fist, ToolType::Fist, "FistAttack", animation);
    auto& gun = AddWeapon<RangedWeapon>(root, arms.gun, ToolType::Gun, "GunAttack", animation);
    gun.m_percentChanceToHit = arms.gun.chanceToHit;
    gun.m_particles = AddParticles(root.AddChild("MuzzleFlash", kMuzzle), MuzzleFlash());
    // Otherwise the flash would go off whenever the character is switched on, without a shot.
    gun.m_particles->m_playsOnEnable = false;
    attack.m_meleeWeapon = fist;
    attack.m_rangedWeapon = gun;
    // The clips name the moment when a blow lands.
    events.On("MeleeHit", {&fist, &MeleeWeapon::Activate});
    events.On("Shoot", {&gun, &RangedWeapon::Activate});
    return attack;
}

// The template's body is visible in this source file alone, so each attack type needs its own
// instantiation here, or its callers will not link.
template PlayerAttack& AddArms<PlayerAttack>(Object&, const Arms&, CharacterAnimation&, AnimationEventCallback&,
                                             LayerMask);
template AIAttack& AddArms<AIAttack>(Object&, const Arms&, CharacterAnimation&, AnimationEventCallback&, LayerMask);

// Works because AddArms puts the attack and the sphere on the same child object.
SphereCollider& SensorOf(const CharacterAttack& attack) { return attack.GetObject().Get<SphereCollider>(); }

}  // namespace Quillo::Content
