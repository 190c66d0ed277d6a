/*
 * Takes one ball from the throw to its landing and reports whether it scored. Init has to come
 * before Throw, which frees the body and starts listening to the ground and the top of the hoop.
 * The top handler then swaps itself for the bottom one, so a ball that comes up through the bottom
 * first gains nothing by it. The flight ends in Land, called from the ground handler or from the
 * frame update, and reachedGround then silences the rest.
 */
#include "game/minigames/basketball/basket_ball.h"

#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/object.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"

namespace Quillo {
namespace {

/// Squared speeds of a bounce: one that is heard, and one that also throws sparks and is felt.
constexpr float kHeardBounce = 10;
// Being squared, the two limits stand for about 3.2 and 4.5 units a second.
constexpr float kHardBounce = 20;
/// The swipe's unit: a share of the screen's height counts in these.
constexpr float kSwipeScale = 2688;
constexpr float kForwardShare = 1.2f;
constexpr float kMaxTwist = 100;
constexpr float kRestSpeed = 0.05f;  ///< Units a second, below which a ball lies still.

}  // namespace

void BallTrigger::OnTriggerEnter(Collider& other)
{
    if (BasketBall* ball = other.GetObject().Find<BasketBall>())
        onTriggerEnter.Raise(*ball);
}

void BasketBall::Init(BallTrigger* groundTrigger, BallTrigger* hoopUpTrigger, BallTrigger* hoopDownTrigger)
{
    m_groundTrigger = groundTrigger;
    m_hoopUpTrigger = hoopUpTrigger;
    m_hoopDownTrigger = hoopDownTrigger;
}

// The forward part goes along x, although its factor is named for z. With a swipe of 0.25 and an
// interval of 1, forward is 0.25 * 2688 * 1.2 + 1 = 807.4 and upward 672, each before its factor.
// The lower limit of 1 keeps a zero interval from dividing by zero and the added term at 1 or
// less.
Vec3 BasketBall::ConvertToForce(Vec2 swipeDirection, float timeInterval) const
{
    const float forward = (swipeDirection.y * kSwipeScale * kForwardShare + 1 / std::max(timeInterval, 1.0f));
    return {forward * m_throwForceZ, swipeDirection.y * m_throwForceY * kSwipeScale, 0};
}

void BasketBall::Throw(Vec2 input, float timeInterval)
{
    m_thrown = true;
    // The body has to leave the kinematic state first, since impulses do not move a kinematic
    // body.
    m_rigidBody->SetKinematic(false);
    m_rigidBody->AddImpulse(ConvertToForce(input, timeInterval));
    RandomGenerator& random = Random();
    const float twistX = random.Range(-kMaxTwist, kMaxTwist);
    const float twistY = random.Range(-kMaxTwist, kMaxTwist);
    m_rigidBody->AddTorqueImpulse({twistX, twistY, random.Range(-kMaxTwist, kMaxTwist)});
    if (m_groundTrigger)
        m_groundTrigger->onTriggerEnter.Add(this, &BasketBall::OnBallReachGround);
    if (m_hoopUpTrigger)
        m_hoopUpTrigger->onTriggerEnter.Add(this, &BasketBall::OnBallReachTopHoop);
}

void BasketBall::OnBallReachTopHoop(BasketBall& ball)
{
    // The volumes report whichever ball enters them, so each handler first sifts out the others.
    if (&ball != this || ballScored || reachedGround)
        return;
    m_hoopUpTrigger->onTriggerEnter.Remove(this, &BasketBall::OnBallReachTopHoop);
    if (m_hoopDownTrigger)
        m_hoopDownTrigger->onTriggerEnter.AddIfAbsent(this, &BasketBall::OnBallReachDownHoop);
}

void BasketBall::OnBallReachDownHoop(BasketBall& ball)
{
    if (&ball != this || ballScored || reachedGround)
        return;
    m_hoopDownTrigger->onTriggerEnter.Remove(this, &BasketBall::OnBallReachDownHoop);
    ballScored = true;
    onBallScored.Raise();
}

void BasketBall::OnBallReachGround(BasketBall& ball)
{
    if (&ball != this || reachedGround)
        return;
    if (m_hoopUpTrigger)
        m_hoopUpTrigger->onTriggerEnter.Remove(this, &BasketBall::OnBallReachTopHoop);
    if (m_hoopDownTrigger)
        m_hoopDownTrigger->onTriggerEnter.Remove(this, &BasketBall::OnBallReachDownHoop);
    // Only a miss that touches the ground volume raises this; a ball that Land ends from OnUpdate
    // does not.
    if (!ballScored)
        onBallGrounded.Raise();
    Land();
}

void BasketBall::OnUpdate()
{
    if (!m_thrown || reachedGround)
        return;
    // One that came to rest elsewhere keeps the streak; so does one that fell off the court and will never land.
    const bool atRest = m_rigidBody->IsSleeping() || Length(m_rigidBody->Velocity()) < kRestSpeed;
    // With the ground volume at height 0 and a depth of 1.5, the ball is lost below -1.5.
    const bool lost =
        m_groundTrigger && GetTransform().Position().y < m_groundTrigger->GetTransform().Position().y - m_lostDepth;
    if (atRest || lost)
        Land();
}

void BasketBall::Land()
{
    // Set before the event, so that listeners already find the ball landed.
    reachedGround = true;
    onBallReachedGround.Raise();
}

void BasketBall::OnCollisionEnter(const Collision& collision)
{
    // Comparing squares spares a root: 4 units a second gives 16, which is only heard, and 5 gives
    // 25, which also throws sparks and is felt.
    const float speed = LengthSquared(collision.relativeVelocity);
    if (speed <= kHeardBounce)
        return;
    SoundManager::Instance()->PlaySound(SoundKeys::Sfx::BallKick, PlaySoundOptions::ThreeDimensional(collision.point));
    if (speed <= kHardBounce)
        return;
    if (m_collisionPS)
        m_collisionPS->Play();
    HapticPlayer::PlayGlobalHaptic(HapticType::SoftImpact);
}

}  // namespace Quillo
