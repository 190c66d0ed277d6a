/*
 * Builds the templates from which street people are spawned. A template keeps one or more prepared
 * skin designs, and its builder fills a bare root object with components when a person is made.
 * AddStreetBody lays the common ground of collider, agent, skin, ragdoll and health;
 * BuildStreetPerson adds weapons and a behaviour tree to it, and BuildStroller adds wandering
 * instead. The components are wired to each other by hand, so a piece has to exist before the one
 * that refers to it. Figures and gang colours come from Cast.
 */
#include "content/characters/street_people.h"

#include "content/characters/character.h"
#include "content/characters/combat.h"
#include "content/characters/skin.h"
#include "content/effects/stock_effects.h"
#include "content/people/cast.h"
#include "content/people/ragdoll_rig.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/characters/character_animation.h"
#include "game/characters/character_constraints.h"
#include "game/characters/combat/character_attack.h"
#include "game/characters/combat/weapon.h"
#include "game/characters/fighters/killable_character_health.h"
#include "game/characters/fighters/killable_character_movement.h"
#include "game/characters/fighters/killable_character_tree.h"
#include "game/characters/fighters/vehicule_collision_handler.h"
#include "game/characters/pedestrians/wander_ai.h"
#include "game/characters/props/ragdoll.h"
#include "game/characters/skins/character_skin.h"
#include "game/characters/skins/cloth_selector.h"
#include "game/core/layers.h"
#include "game/presentation/sound/animation_event_callback.h"

namespace Quillo::Content {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.35f;
constexpr int kWeaponLayer = 1;
constexpr Color kDeadPaint = Color::Hex(0x8D8FA6);  ///< What a gang's colours fade to on a body.

// The defaults describe a plain passer-by, so callers name just what differs. The builder's
// closure holds a copy, which gives all people of one template the same values.
struct StreetRole {
    HealthType health = HealthType::PEDESTRIAN;
    int lifepoints = 3;
    bool aggressive = true;
    bool showsBar = false;
    bool arrivesInSmoke = false;
    Arms arms;
};

// Skin and events refer to each other: the skin reports to the events, and the events need the
// skin's animator. That is why the events component must exist before the skin is made.
CharacterSkin& AddSkin(Object& root, const Template<CharacterSkin>& design, AnimationEventCallback& events)
{
    CharacterSkin& skin = design.Instantiate(&root);
    skin.animationEventCallback = events;
    events.animator = skin.animator;
    skin.animator->SetLayerWeight(kWeaponLayer, 1);
    return skin;
}

/// What every beaten person has: a body that an agent walks, a skin that falls as a ragdoll, and a life.
struct StreetBody {
    // These refer to components owned by the root object and its skin, so a StreetBody is meant
    // for use while the person is being built and must not outlive that object.
    NavAgent& agent;
    AnimationEventCallback& events;
    CharacterSkin& skin;
    KillableCharacterHealth& health;
};

// The order matters: the events come before the skin, which is written into them, the ragdoll is
// built on the finished skin, and health comes after all three because it refers to collider,
// animator, ragdoll and skin.
StreetBody AddStreetBody(Object& root, const Template<CharacterSkin>& design, const StreetRole& role)
{
    root.SetLayer(Layers::kCharacter);
    // The centre is raised by half the height, 0.9, so the capsule reaches from the root's origin
    // at the feet up to 1.8.
    auto& collider = root.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2));
    auto& agent = root.Add<NavAgent>();
    // The agent starts switched off, and none of the builders here switches it on: a person does
    // not walk until other code enables it.
    agent.SetEnabled(false);
    AnimationEventCallback& events = AddAnimationEvents(root);
    CharacterSkin& skin = AddSkin(root, design, events);

    // The ragdoll goes on the skin's object and has a layer of its own, apart from the kCharacter
    // layer of the root with its capsule.
    Ragdoll& ragdoll = AddRagdoll(skin.GetObject(), Layers::kRagdoll);
    auto& health = root.Add<KillableCharacterHealth>();
    health.healthType = role.health;
    health.lifepoints = role.lifepoints;
    health.m_showHealthBar = role.showsBar;
    health.m_collider = collider;
    health.m_particleOnHit = ParticleEffect("Hit", Effects::Hit());
    health.m_animator = skin.animator;
    health.m_ragdoll = ragdoll;
    health.m_skin = skin;
    health.m_deadMat = {.greyness = 0.75f, .paint = kDeadPaint};
    // For other roles the smoke field keeps its default. The puff is told not to play on enable,
    // so it waits until something plays it.
    if (role.arrivesInSmoke) {
        health.m_smokeApparitionParticles = AddParticles(root.AddChild("Smoke", kUp * 0.6f), Effects::SmokePuff());
        health.m_smokeApparitionParticles->m_playsOnEnable = false;
    }
    root.Add<VehiculeCollisionHandler>().m_health = health;
    return {agent, events, skin, health};
}

// Adds to the common body what a fighter needs. The tree comes last, since it ties together the
// attack, the movement and the health made before it.
void BuildStreetPerson(Object& root, const Template<CharacterSkin>& design, const StreetRole& role)
{
    const StreetBody body = AddStreetBody(root, design, role);
    auto& constraints = root.Add<AICharacterConstraints>();
    auto& animation = root.Add<CharacterAnimation>();
    // AddTools works on the constraint list, so the constraints component has to be there first;
    // the tools it returns are what the animation uses.
    animation.m_toolList = AddTools(root, constraints.m_characterConstraintList);
    constraints.m_characterSkin = body.skin;
    animation.animator = body.skin.animator;
    root.Add<ClothSelector>().m_renderers = body.skin.m_renderers;

    auto& movement = root.Add<KillableCharacterMovement>();
    movement.m_animator = body.skin.animator;
    movement.m_navMeshAgent = body.agent;
    movement.m_killableCharacterHealth = body.health;

    // The mask holds the player's layer alone. It leaves out kCharacter, the layer these people
    // stand on themselves.
    auto& attack = AddArms<AIAttack>(root, role.arms, animation, body.events, LayerMask::Of({Layers::kPlayer}));
    auto& tree = root.Add<KillableCharacterTree>();
    tree.characterAttack = attack;
    tree.killableCharacterMovement = movement;
    tree.killableCharacterHealth = body.health;
    tree.m_isAgressive = role.aggressive;
}

Template<> StreetPerson(std::string name, Template<CharacterSkin> skin, StreetRole role)
{
    // The closure owns the skin design and a copy of the role, so the template stays usable after
    // the caller's variables are gone and can build any number of people.
    return {std::move(name), [skin = std::move(skin), role](Object& root) { BuildStreetPerson(root, skin, role); }};
}

Template<CharacterSkin> FigureSkin(std::string name, const Figure& figure, std::string controller = "character")
{
    return SkinTemplate(std::move(name), {.figure = figure, .controller = std::move(controller)});
}

/// Someone out for a walk, who can be knocked down but never fights.
void BuildStroller(Object& root, const Template<CharacterSkin>& design)
{
    // Fields not named keep their defaults: pedestrian health, no bar and no smoke. AddStreetBody
    // does not read `aggressive` or `arms`, so their values have no effect on a stroller.
    const StreetBody body = AddStreetBody(root, design, {.lifepoints = 2});
    auto& wanderer = root.Add<WanderAI>();
    wanderer.m_navMeshAgent = body.agent;
    wanderer.m_animator = body.skin.animator;
    wanderer.m_instantStartMoving = true;
}

/// A gang's fighter whose colours, and the bandana that marks him, take the paint of the city's gang.
Figure PaintableFighter(Figure figure)
{
    // Copied before anything is repainted, because the top itself is among the garments changed
    // below. Compared with figure.top.color directly, the trousers and shoes would no longer match
    // once the top had turned into kPaintKey.
    const Color colours = figure.top.color;
    // Generic because the garments have different types. With a red top, red shoes and black
    // trousers, top and shoes become kPaintKey and the trousers stay black.
    const auto key = [colours](auto& worn) {
        if (worn.color == colours)
            worn.color = kPaintKey;
    };
    key(figure.hair);
    key(figure.hat);
    key(figure.mask);
    key(figure.top);
    key(figure.bottom);
    key(figure.shoes);
    for (Worn<Extra>& extra : figure.extras)
        key(extra);
    // Replaces whatever hat the figure had, so the bandana takes the paint even when the old hat
    // had another colour.
    figure.hat = {Hat::Bandana, kPaintKey};
    return figure;
}

}  // namespace

// Gives one kind for each of the first two gangs: four gangs give two kinds, one gives one, and
// none gives an empty list. Capping the count at the list's size matters, as span::first must not
// be asked for more elements than there are.
std::vector<Template<>> GangFighters()
{
    std::vector<Template<>> kinds;
    const StreetRole role{
        .health = HealthType::BROKELIN_GANG, .lifepoints = 4, .showsBar = true, .arrivesInSmoke = true};
    const std::vector<Cast::Gang>& gangs = Cast::Get().gangs;
    for (const Cast::Gang& gang : std::span(gangs).first(std::min<size_t>(gangs.size(), 2)))
        kinds.push_back(
            StreetPerson("GangFighter", FigureSkin("Gang " + gang.name, PaintableFighter(gang.fighter)), role));
    return kinds;
}

// Keeps the order of Cast's gangs, so an index here is an index there, and covers all of them, not
// just the two that lend their builds. The paint is the top's colour, the same one
// PaintableFighter replaces with the key, so a gang's own outfit gives its fighter's garments
// their colours back.
std::vector<Material> GangOutfits()
{
    // Whichever build a fighter has, he wears the colours of the gang that holds the city.
    std::vector<Material> outfits;
    for (const Cast::Gang& gang : Cast::Get().gangs)
        outfits.push_back({.paint = gang.fighter.top.color});
    return outfits;
}

Template<> Stroller()
{
    const std::vector<Figure>& crowd = Cast::Get().passersBy;
    // A skin is designed for each figure up front, when the template is made, so that spawning has
    // nothing left to do but choose one.
    std::vector<Template<CharacterSkin>> skins;
    skins.reserve(crowd.size());
    for (size_t i = 0; i < crowd.size(); ++i)
        skins.push_back(FigureSkin(fmt::format("Stroller {}", i), crowd[i], "passer_by"));
    // The pick is made each time the builder runs, so two strollers from one template may look
    // different.
    return {"Stroller", [skins](Object& root) { BuildStroller(root, Random().Pick(skins)); }};
}

// Draws on the same crowd as Stroller, but with the default "character" controller and the full
// fighting setup. The flag reaches the behaviour tree through the role and also decides the
// template's name.
Template<> PasserBy(bool aggressive)
{
    const std::vector<Figure>& crowd = Cast::Get().passersBy;
    const StreetRole role{.aggressive = aggressive, .arms = {.sight = 4}};
    std::vector<Template<CharacterSkin>> skins;
    skins.reserve(crowd.size());
    for (size_t i = 0; i < crowd.size(); ++i)
        skins.push_back(FigureSkin(fmt::format("Passer-by {}", i), crowd[i]));
    return {aggressive ? "RoughPasserBy" : "PasserBy",
            [skins, role](Object& root) { BuildStreetPerson(root, Random().Pick(skins), role); }};
}

}  // namespace Quillo::Content
