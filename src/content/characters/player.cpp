/*
 * Builds the player and, beside him, the point that the cameras follow. The point is made first,
 * because BuildPlayer stores it in the player's movement. BuildPlayer starts from the common
 * character, then changes its layer and heading and adds what the player alone has. Fighting is
 * set up after that, since it uses the collider, animation and events that the common part has
 * linked.
 */
#include "content/characters/player.h"

#include "content/characters/character.h"
#include "content/characters/combat.h"
#include "content/effects/stock_effects.h"
#include "engine/animation/constraints.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "game/characters/combat/character_health.h"
#include "game/characters/combat/player_attack.h"
#include "game/characters/cops/bad_quest_behavior.h"
#include "game/characters/player/player_afk.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/characters/player/player_inventory.h"
#include "game/characters/player/player_quest.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/unlockable_content.h"
#include "game/core/layers.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/audio_listener_manager.h"

namespace Quillo::Content {
namespace {

// Entry 0 is the first of its type. The caller must pair T with a matching catalogue type, as the
// compiler does not connect the two.
template <class T>
Template<T> FirstOfCatalogue(UnlockableContentType type)
{
    return ApplicationManager::Datas().GetUnlockableContent(type, 0).contentToLoad.As<T>();
}

// With every rotation axis frozen, collisions can push him but not tip or spin him. Interpolation
// smooths his drawn position between physics steps.
Body& AddUprightBody(Object& root)
{
    auto& body = root.Add<Body>();
    body.m_mass = 70;
    body.m_frozenRotation = Axes::All();
    body.m_isInterpolated = true;
    return body;
}

void AddListener(Object& followPoint)
{
    Object& ears = followPoint.AddChild("AudioListener");
    ears.Add<AudioListener>();
    ears.Add<AudioListenerManager>().m_defaultPositionTarget = followPoint;
    ears.Add<AudioListenerSetter>().m_constraint = ears.Add<RotationConstraint>();
}

/// He takes a few blows more than anyone in the street, and punches faster than he shoots.
void AddFighting(PlayerCharacter& player)
{
    Object& root = player.GetObject();
    auto& health = root.Add<PlayerHealth>();
    health.lifepoints = 10;
    // On, but unseen until he is first hurt.
    health.m_showHealthBar = true;
    // Set by AddCompanions, so this function can run only after AddCharacter.
    health.m_collider = player.m_characterCollider;
    health.m_particleOnHit = ParticleEffect("Hit", Effects::Hit());

    // Naming a weapon here replaces its whole default in Arms, and fields left out fall back to
    // those of Weapon. The damages are thus 1 for both, and the fist's range is 1.3; a gun without
    // its range would also get 1.3, not 6. At 1.6 blows a second, a punch takes 0.625 seconds.
    const Arms arms{.fist = {.firingRate = 1.6f}, .gun = {.firingRate = 1, .range = 7, .chanceToHit = 80}, .sight = 7};
    auto& attack = AddArms<PlayerAttack>(root, arms, *player.m_characterAnimation, *player.m_animationEventCallback,
                                         LayerMask::Of({Layers::kCharacter}));
    // Lies between the fist's range of 1.3 and the gun's of 7.
    attack.m_rangeBeforeSwitchingToMelee = 2.2f;
    attack.m_detectionSphere = SensorOf(attack);
}

void BuildPlayer(Object& root, Object& followPoint)
{
    auto& player = AddCharacter<PlayerCharacter, PlayerCharacterMovement, PlayerInventory>(
        root, FirstOfCatalogue<CharacterSkin>(UnlockableContentType::CHARACTER_SKIN));
    root.SetTag("Player");
    // Has to follow AddCharacter, which puts the root on the character layer. That layer is the
    // one his own attack treats as enemies, so he must not stay on it.
    root.SetLayer(Layers::kPlayer);
    root.SetLocalEuler({0, 180, 0});

    player.TESTVehicleSkin = FirstOfCatalogue<Vehicle>(UnlockableContentType::VEHICLE_SKIN);
    player.m_headTransform = root.AddChild("HeadPoint", {0, 1.5f, 0});
    player.m_characterAFK = root.Add<PlayerAFK>();
    player.badQuestBehavior = root.Add<BadQuestBehavior>();
    player.badQuestBehavior->character = player;
    player.questHandler = root.Add<PlayerQuest>();
    player.Movement().m_rigidbody = AddUprightBody(root);
    player.Movement().cameraFollowTransform = followPoint;
    AddFighting(player);
}

}  // namespace

PlayerCharacter& AddPlayer(Object& parent)
{
    // Not his child, so that it stays when a minigame puts him away.
    Object& followPoint = Object::Build("CameraFollowPoint", &parent, AddListener);
    // The lambda carries the follow point into the recipe, which receives the new root as its one
    // argument.
    Object& player = Object::Build("Player", &parent, [&](Object& root) { BuildPlayer(root, followPoint); });
    Environment::Current().focus = player;
    return player.Get<PlayerCharacter>();
}

}  // namespace Quillo::Content
