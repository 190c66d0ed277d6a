#include "content/effects/stock_effects.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/people/ragdoll_rig.h"
#include "content/worlds/feature.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/characters/props/crushable_character.h"
#include "game/characters/props/ik_stare_at_player.h"
#include "game/characters/props/ragdoll.h"
#include "game/core/layers.h"

namespace Quillo::Content {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.35f;
constexpr float kNoticeRadius = 3.5f;
constexpr uint64_t kPocketMoney = 25;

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
    static std::vector<PersonModel> models;
    if (models.empty()) {
        for (const Figure& figure : crowd)
            models.push_back(PersonModel(figure));
    }
    Animator& animator = AddPerson(person, Random().Pick(models));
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
    crushable.m_particleOnHit->m_playsOnEnable = false;
    crushable.m_giveMoneyOnHit = true;
    crushable.m_moneyAmount = kPocketMoney;
    AddStare(person, animator);
}

const Feature kBystander("bystander", BuildBystander);

}  // namespace
}  // namespace Quillo::Content
