/*
 * Plays out the blows and the death of a passer-by or fighter. A blow sets a stun flag, which the
 * movement reads. Death tells the tree, the listeners and the quest, then Crush turns him into a
 * ragdoll and starts the routine that pays the bounty, sinks the body and destroys it. The start
 * of a minigame removes fighters directly, without any of this.
 */
#include "game/characters/fighters/killable_character_health.h"

#include "engine/animation/animator.h"
#include "engine/base/saturate.h"
#include "engine/motion/tweens.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/activities/quests/quest_manager.h"
#include "game/characters/fighters/killable_character_movement.h"
#include "game/characters/fighters/killable_character_tree.h"
#include "game/characters/player/player_character.h"
#include "game/characters/props/ragdoll.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/stack_manager.h"

namespace Quillo {
namespace {

constexpr float kMinigameListenDelay = 0.1f;
constexpr float kStunSeconds = 1;
constexpr float kRewardDelay = 0.66f;
constexpr float kLieSeconds = 4;
constexpr float kSinkDepth = 5;
constexpr float kSinkSeconds = 2;

}  // namespace

uint64_t KillableCharacterHealth::RewardOnKill(uint64_t highestTilePrice)
{
    const float share = ApplicationManager::Config().idleArcade.lastTilePercentRewardFactorOnKill;
    // With a share of 0.5, a dearest tile of 300 pays 150. The product is a float, so prices above
    // 16,777,216 may lose their last digits, and the cast keeps a huge result within the range of
    // the integer.
    return SaturatingCast<uint64_t>(share * float(highestTilePrice));
}

void KillableCharacterHealth::OnCreate()
{
    CharacterHealth::OnCreate();
    StartRoutine(ListenForMinigamesCR());
}

Routine KillableCharacterHealth::ListenForMinigamesCR()
{
    // The type is read after the wait, so whoever creates him still has a moment to set it.
    co_await Seconds(kMinigameListenDelay);
    // Gang fighters leave the streets as soon as a minigame begins; passers-by stay.
    if (healthType > HealthType::PEDESTRIAN)
        AMinigameBehaviour::onMinigameStart.Add(this, &KillableCharacterHealth::InstaKill);
}

void KillableCharacterHealth::OnDestroy()
{
    // The event is static and outlives him, so it must not keep a handler to a destroyed object. A
    // passer-by was never added.
    AMinigameBehaviour::onMinigameStart.Remove(this, &KillableCharacterHealth::InstaKill);
    Tweens::Kill(&GetTransform());
}

void KillableCharacterHealth::ApplyDamageEffect()
{
    StartRoutine(StunCR());
    if (m_animator)
        m_animator->SetTrigger("Hit");
}

Routine KillableCharacterHealth::StunCR()
{
    m_isStunned = true;
    co_await Seconds(kStunSeconds);
    m_isStunned = false;
}

void KillableCharacterHealth::ApplyDeadEffect(int forceMult)
{
    // Comes first: the tree stops the movement's routines and, once Dead, refuses any other state.
    if (tree)
        tree->SetCurrentStateBehavior(KillableCharacterTree::StateBehavior::Dead);
    onDeath.Raise(healthType);
    if (QuestStep* step = QuestManager::CurrentStep();
        step && isPartOfQuest && step->m_stepType == QuestStep::QuestType::Kill)
        step->UpdateStepProgression(GetObject());
    if (m_skin)
        m_skin->ChangeAllMat(m_deadMat);
    // Must precede the push, as AddForceOnRagdoll does nothing until isDead is set.
    Crush();
    if (const PlayerCharacter* player = GameManager::Player())
        AddForceOnRagdoll(player->GetTransform().Forward(), forceMult);
}

void KillableCharacterHealth::Crush()
{
    // Ragdoll and animator are switched together, so that the animation doesn't go on posing a
    // body that physics moves.
    if (m_ragdoll && m_animator)
        m_ragdoll->RagdollAnimatorSwitch(*m_animator, true);
    if (m_collider)
        m_collider->SetEnabled(false);
    // A corpse is nobody's to steer.
    if (NavAgent* agent = GetObject().Find<NavAgent>())
        agent->SetEnabled(false);
    isDead = true;
    PlayHitEffect(GetTransform().Position() + kUp);
    // This also ends a running StunCR before it can clear its flag, hence the reset by hand.
    // DisappearCR has to start afterwards, or it would be stopped along with the rest.
    StopAllRoutines();
    m_isStunned = false;
    StartRoutine(DisappearCR());
}

void KillableCharacterHealth::AddForceOnRagdoll(Vec3 direction, int forceMult)
{
    if (!isDead || !m_ragdoll)
        return;
    if (Body* spine = m_ragdoll->BodyOf(m_ragdoll->bodyParts.middleSpine))
        spine->AddImpulse(Normalized(direction) * float(forceMult));
}

Routine KillableCharacterHealth::DisappearCR()
{
    // The times add up: the bounty comes 0.66 seconds after death, the sinking starts at 4.66, and
    // the body is destroyed at about 6.66, after going down 5 units in 2 seconds.
    co_await Seconds(kRewardDelay);
    // Pays from the pelvis when there is one, since a thrown ragdoll may lie away from the
    // character's own transform.
    GiveRewardOnDeath(m_ragdoll && m_ragdoll->bodyParts.pelvis ? *m_ragdoll->bodyParts.pelvis : GetTransform(),
                      Currency::Type::Soft);
    co_await Seconds(kLieSeconds);
    if (m_ragdoll)
        m_ragdoll->SetRagdollState(false);
    if (m_collider)
        m_collider->SetEnabled(false);
    Transform& body = GetTransform();
    // The tween is bound to this transform, the key by which OnDestroy kills it if he is removed
    // before it ends.
    Tweens::Move(&body, body.Position() - kUp * kSinkDepth, kSinkSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { GetObject().Destroy(); });
}

void KillableCharacterHealth::GiveRewardOnDeath(const Transform& origin, Currency::Type currency)
{
    const PlayerCharacter* player = GameManager::Player();
    if (!giveSoftCurrencyOnDeath || !player)
        return;
    const Currency bounty{currency, RewardOnKill(ApplicationManager::Datas().highestTilePriceEncountered())};
    // Without a stack manager, the money flies to the player himself.
    const FollowingUtility stackPoint =
        player->m_stackManager ? player->m_stackManager->GetFollowingUtility(currency) : player->GetTransform();
    // Sent and received are the same sum, so the player gets the whole bounty.
    CurrencyTransations::SendCurrencyOnce(CurrencyAnimation::WorldAndCharacter,
                                          {.currencySent = bounty,
                                           .currencyReceived = bounty,
                                           .originTarget = origin,
                                           .stackOriginTarget = origin,
                                           .destinationTarget = player->GetTransform(),
                                           .stackDestinationTarget = stackPoint,
                                           .receiverInventory = player->m_characterInventory},
                                          FeedbackFlags::All, FeedbackFlags::All);
}

}  // namespace Quillo
