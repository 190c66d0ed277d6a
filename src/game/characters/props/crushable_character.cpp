/*
 * Dresses a bystander at random on creation and, when a vehicle touches him, plays a burst, pays
 * the player if set to, turns him into a ragdoll and pushes him. Crush has to come before the
 * push, because AddForceOnRagdoll ignores a body that has not been crushed. Crush also starts the
 * routine that lets him lie, sinks him and destroys the object; called on its own, it does this
 * without payment or push.
 */
#include "game/characters/props/crushable_character.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/characters/player/player_character.h"
#include "game/characters/props/ragdoll.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/world/currency/currency_transations.h"

namespace Quillo {
namespace {

// Impulse for a direction of length 1. The bumper's push of 0.2 forwards and 0.1 up becomes 150
// and 75.
constexpr float kThrow = 750;
constexpr float kLieSeconds = 5;
constexpr float kSinkDepth = 5;
constexpr float kSinkSeconds = 2;

}  // namespace

void CrushableCharacter::OnCreate()
{
    GetTransform().SetEuler({0, Random().Range(0.0f, 360.0f), 0});
    for (const ClothSelector& selector : m_selectors) {
        if (selector.clothes.empty())
            continue;
        const int choices = int(selector.clothes.size()) + (selector.optional ? 1 : 0);
        // Three clothes with optional set make four choices; a draw of 3 matches no index, so he
        // wears none.
        const int worn = Random().Range(0, choices);
        for (size_t i = 0; i < selector.clothes.size(); ++i) {
            if (selector.clothes[i])
                selector.clothes[i]->SetActive(int(i) == worn);
        }
    }
}

void CrushableCharacter::OnTriggerEnter(Collider& other)
{
    if (!ApplicationManager::Config().game.vehicleLayer.Contains(other.GetObject().GetLayer()))
        return;
    const Vec3 chest = GetTransform().Position() + kUp;
    const Vec3 contact = other.ClosestPoint(chest);
    // The burst flies from the bumper into him.
    if (m_particleOnHit)
        m_particleOnHit->GetTransform().SetForward(chest - contact);
    PlayParticleAtPos(contact);
    if (m_giveMoneyOnHit && m_moneyAmount != 0)
        PayTo(other.GetTransform());
    Crush();
    // A knock rather than a launch: the bumper only brushes him.
    AddForceOnRagdoll((other.GetTransform().Forward() + kUp * 0.5f) * 0.2f);
}

void CrushableCharacter::PayTo(const Transform& vehicle)
{
    const PlayerCharacter* player = GameManager::Player();
    if (!player)
        return;
    // The cash leaves from the pelvis where there is one, else from his own transform. It flies to
    // the vehicle, while the receiver is the player's inventory.
    const Transform& origin = m_ragdoll && m_ragdoll->bodyParts.pelvis ? *m_ragdoll->bodyParts.pelvis : GetTransform();
    const Currency cash{Currency::Type::Soft, m_moneyAmount};
    CurrencyTransations::SendCurrency(CurrencyAnimation::WorldAndUI,
                                      {.currencySent = cash,
                                       .currencyReceived = cash,
                                       .originTarget = origin,
                                       .stackOriginTarget = origin,
                                       .destinationTarget = vehicle,
                                       .stackDestinationTarget = vehicle,
                                       .receiverInventory = player->m_characterInventory},
                                      FeedbackFlags::None, FeedbackFlags::None);
}

void CrushableCharacter::Crush()
{
    if (m_characterCollider)
        m_characterCollider->SetEnabled(false);
    // The main body is held still while the ragdoll's own bodies fall.
    if (m_rigidbody)
        m_rigidbody->SetKinematic(true);
    if (m_ragdoll && m_animator)
        m_ragdoll->RagdollAnimatorSwitch(*m_animator, true);
    hasBeenCrushed = true;
    if (m_particleOnHit)
        m_particleOnHit->Play();
    // A second crush restarts the wait instead of leaving two routines to sink him.
    StopAllRoutines();
    StartRoutine(DisappearCR());
}

void CrushableCharacter::AddForceOnRagdoll(Vec3 direction)
{
    if (!hasBeenCrushed || !m_ragdoll)
        return;
    if (Body* pelvis = m_ragdoll->BodyOf(m_ragdoll->bodyParts.pelvis))
        pelvis->AddRelativeImpulse(direction * kThrow);
}

void CrushableCharacter::PlayParticleAtPos(Vec3 position)
{
    if (!m_particleOnHit)
        return;
    m_particleOnHit->GetTransform().SetPosition(position);
    m_particleOnHit->Play();
}

Routine CrushableCharacter::DisappearCR()
{
    co_await Seconds(kLieSeconds);
    // Stiff limbs without colliders go down with the object instead of staying on the ground.
    if (m_ragdoll)
        m_ragdoll->SetRagdollState(false);
    if (m_characterCollider)
        m_characterCollider->SetEnabled(false);
    if (m_rigidbody)
        m_rigidbody->SetKinematic(true);
    Transform& body = GetTransform();
    // He goes 5 units down in 2 seconds, after 5 seconds of lying, and so is gone about 7 seconds
    // after the crush.
    Tweens::Move(&body, body.Position() - kUp * kSinkDepth, kSinkSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { GetObject().Destroy(); });
}

}  // namespace Quillo
