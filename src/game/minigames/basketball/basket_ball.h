#pragma once

#include "engine/base/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace Quillo {

class Body;
class ParticleEmitter;

class BasketBall;

/// A volume of the court that tells which ball entered it: the top or the bottom of the hoop, or the ground. Its
/// object lies on the layer "BasketBall".
class BallTrigger final : public Component, public TriggerListener {
public:
    Event<BasketBall&> onTriggerEnter;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// One thrown ball. It scores by passing the top of the hoop and then its bottom, and has landed once it touches the
/// ground volume, comes to rest, or falls below the court.
class BasketBall final : public Component, public CollisionListener {
public:
    Handle<Body> m_rigidBody;  ///< Kinematic until thrown.
    float m_throwForceY = 1;   ///< Impulse a unit of swipe, upward.
    float m_throwForceZ = 1;   ///< Impulse a unit of swipe, towards the hoop.
    Handle<ParticleEmitter> m_collisionPS;
    /// Units below the ground volume at which a ball that left the court counts as landed.
    float m_lostDepth = 1.5f;

    bool reachedGround = false;
    bool ballScored = false;

    Event<> onBallReachedGround;
    static inline StaticEvent<> onBallScored;
    static inline StaticEvent<> onBallGrounded;

    void Init(BallTrigger* groundTrigger, BallTrigger* hoopUpTrigger, BallTrigger* hoopDownTrigger);
    /// `input` is the swipe, of which only the height counts, as a share of the screen's height.
    void Throw(Vec2 input, float timeInterval);
    Vec3 ConvertToForce(Vec2 swipeDirection, float timeInterval) const;

    void OnBallReachGround(BasketBall& ball);
    void OnBallReachTopHoop(BasketBall& ball);
    void OnBallReachDownHoop(BasketBall& ball);

private:
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Land();

    Handle<BallTrigger> m_groundTrigger;
    Handle<BallTrigger> m_hoopUpTrigger;
    Handle<BallTrigger> m_hoopDownTrigger;
    bool m_thrown = false;
};

}  // namespace Quillo
