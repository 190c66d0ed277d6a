/*
 * Builds the people that a map line can set on a tile: someone of the crowd who can be run over,
 * and two who talk. Each build function fills the empty object of its site, and the constants at
 * the end tie these functions to the names used in maps. Bystanders get a ragdoll, a stare and
 * money to give; talkers get a zone that notices the player instead. Meshes and person models are
 * made on first use and shared by later instances.
 */
#include "content/effects/stock_effects.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/people/ragdoll_rig.h"
#include "content/scenery/player_zone.h"
#include "content/worlds/feature.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/props/crushable_character.h"
#include "game/characters/props/ik_stare_at_player.h"
#include "game/characters/props/ragdoll.h"
#include "game/core/layers.h"
#include "game/presentation/decor/bystander_talk.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.35f;
constexpr float kNoticeRadius = 3.5f;
constexpr uint64_t kPocketMoney = 25;
constexpr float kTalkRadius = 3;  ///< Units from a bystander at which he speaks up.

MeshRef WreckMesh()
{
    static const MeshRef mesh = [] {
        Model wreck;
        wreck.Box({1.6f, 0.7f, 1.2f}, kIron).At(0, 0.35f, 0).Lean(0.1f, 0).ShadeFoot(0.4f);
        wreck.Block({1.2f, 0.5f, 0.04f}, kDarkWood).Roll(12).At(0.2f, 0.85f, 0.2f);
        wreck.Sphere(0.25f, kRubber, 8).At(-0.9f, 0.25f, 0.3f);
        return MakeMesh(wreck.Build());
    }();
    return mesh;
}

// The trigger sphere needs an object of its own because it is on the sensor layer, while the
// person stays on the character layer. The IK delegate is added to the person and names the stare
// on the child as its receiver.
void AddStare(Object& person, Animator& animator)
{
    Object& gaze = person.AddChild("Gaze");
    gaze.SetLayer(Layers::kSensor);
    gaze.Add<SphereCollider>(kNoticeRadius).m_isTrigger = true;
    auto& stare = gaze.Add<IKStareAtPlayer>();
    stare.m_animator = animator;
    person.Add<AnimatorIKDelegate>().receiver = stare;
}

/// `bystander`: someone of the crowd who stands about, watches whoever comes near, and can be run over.
void BuildBystander(const FeatureSite& site)
{
    Object& person = site.object;
    person.SetLayer(Layers::kCharacter);
    const std::vector<Figure>& crowd = Cast::Get().passersBy;
    // Filled by the first bystander and kept for the rest of the run, so later changes to the
    // crowd are not picked up.
    static std::vector<PersonModel> models;
    if (models.empty()) {
        for (const Figure& figure : crowd)
            models.push_back(PersonModel(figure));
    }
    Animator& animator = AddPerson(person, Random().Pick(models));
    // The capsule is lifted by half its height: 1.8 / 2 = 0.9 puts its lower end at the person's
    // feet.
    auto& collider = person.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2));
    auto& body = person.Add<Body>();
    body.SetKinematic(true);

    Ragdoll& ragdoll = AddRagdoll(person, Layers::kRagdoll);

    auto& crushable = person.Add<CrushableCharacter>();
    crushable.m_animator = animator;
    crushable.m_ragdoll = ragdoll;
    crushable.m_characterCollider = collider;
    crushable.m_rigidbody = body;
    crushable.m_particleOnHit = AddParticles(person.AddChild("Hit", kUp * 1.2f), Effects::Hit());
    // Otherwise the burst would play as soon as the person is enabled, before any hit.
    crushable.m_particleOnHit->m_playsOnEnable = false;
    crushable.m_giveMoneyOnHit = true;
    crushable.m_moneyAmount = kPocketMoney;
    AddStare(person, animator);
}

template <class Talker>
void AddTalker(const FeatureSite& site, const Figure& figure)
{
    // One model for each Talker type, made from the figure of the first call; a different figure
    // passed later for the same Talker would be ignored.
    static const PersonModel model(figure);
    Object& person = site.object.AddChild("Person");
    person.SetLayer(Layers::kObstacle);
    AddPerson(person, model);
    person.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2));
    auto& talker = person.Add<Talker>();
    talker.m_playerTrigger = AddPlayerZone(site.object, "PlayerZone", {0, 0.9f, 0}, kTalkRadius);
}

/// `crying at 2 1`: a man by the wreck of all he had.
void BuildCryingGuy(const FeatureSite& site)
{
    Object& wreck = site.object.AddChild("Wreck", {1.2f, 0, 0.6f});
    wreck.Add<MeshRenderer>(WreckMesh());
    AddTalker<CryingGuy>(site, Cast::Get().homeless);
}

/// `grayhat at 2 3`: the guard of the way to the next city.
void BuildGrayHat(const FeatureSite& site) { AddTalker<GrayHat>(site, Cast::Get().guard); }

const Feature kBystander("bystander", BuildBystander);
const Feature kCrying("crying", BuildCryingGuy);
const Feature kGrayHat("grayhat", BuildGrayHat);

}  // namespace
}  // namespace Quillo::Content
