/*
 * Balls, walkers, limbs and a car go through the physics, and their places and speeds are compared
 * with figures that follow from mass, gravity and size. Scenes come from the helpers of the shared
 * fixture. Steps advances whole physics steps where the count of steps matters, while RunFor and
 * Frames go by game time. Several tests change a body or its surroundings in mid-run, since a
 * sleeping, jointed or colliding body has to notice.
 */
#include "engine/physics/joint.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/wheel.h"

namespace Quillo {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ABallBouncesReportsTheBlowSleepsAndFallsWhenTheFloorGoes)
{
    Object& floor = Floor();
    // The ball's underside is 2 above the floor, so under ordinary gravity it lands after about
    // 0.64 seconds at 6.3 units a second. At 0.75 it has bounced once, with 0.6 of that speed, and
    // is still rising.
    Body& ball = Ball({3, 2.25f, 0});
    ball.GetObject().Get<Collider>().m_bounce = 0.6f;
    ContactLog& log = ball.GetObject().Add<ContactLog>();

    RunFor(0.75);
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_TRUE(IsNear(log.collisions[0].point, {3, 0, 0}, 0.15f));
    EXPECT_TRUE(IsNear(log.collisions[0].normal, kUp, 0.01f));
    // The velocity points up although the ball came down: it is the floor's motion as seen from
    // the ball.
    EXPECT_TRUE(IsNear(log.collisions[0].relativeVelocity, {0, 6.3f, 0}, 0.3f));
    EXPECT_GT(ball.Velocity().y, 2);

    RunFor(6);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.02f);
    // A sleeping body isn't moved, so the ball must be woken when its support goes or it would
    // hang in the air.
    floor.SetActive(false);
    RunFor(1);
    EXPECT_LT(ball.GetTransform().Position().y, -3);
}

TEST_F(BodyTest, ForcesGoByMassAndSpareFrozenAxesAndKinematicBodies)
{
    Body& ball = FloatingBall({});
    ball.m_mass = 2;
    ball.m_frozenPosition.y = true;
    // Turned by 90 degrees, the ball's own forward is the world's X. The impulse of 4 on a mass of
    // 2 gives 2 along X, and its upward 8 is lost to the frozen axis. The acceleration ignores
    // mass and adds 1 along Z; it acts for one step only, though two are run.
    ball.GetTransform().SetEuler({0, 90, 0});
    ball.AddRelativeImpulse({0, 8, 4});
    ball.AddAcceleration(kForward / Time::FixedStep());
    Steps(2);
    EXPECT_TRUE(IsNear(ball.Velocity(), {2, 0, 1}));

    ball.m_drag = 2;
    RunFor(1);
    // A drag of 2 for one second leaves exp(-2) of the speed, about 0.27 of the 2.
    EXPECT_NEAR(ball.Velocity().x, 2 * std::exp(-2.0f), 0.03f);

    // Once kinematic, the ball must ignore both the new impulse and the speed left over from
    // before.
    ball.SetKinematic(true);
    const Vec3 parked = ball.GetTransform().Position();
    ball.AddImpulse(kRight);
    Steps(5);
    EXPECT_EQ(ball.GetTransform().Position(), parked);
}

TEST_F(BodyTest, AnInterpolatedWalkerMovesEvenlyTurnsAsToldAndStopsAtAWall)
{
    // Without friction the floor can't slow the walker between one setting of its velocity and the
    // next.
    Floor().Get<Collider>().m_friction = 0;
    Box("Wall", {5.5f, 1, 0}, {1, 2, 10});
    Object& walker = Object::Create("Walker");
    walker.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
    Body& body = walker.Add<Body>();
    body.m_frozenRotation = Axes::All();
    body.m_isInterpolated = true;

    for (int frame = 0; frame < 90; ++frame) {
        const float before = walker.Position().x;
        // The vertical speed is passed through, so gravity and the floor keep their effect.
        body.SetVelocity({6, body.Velocity().y, 0});
        // Setting the rotation each frame must neither be undone by the interpolation nor disturb
        // the even walk.
        walker.SetEuler({0, float(frame), 0});
        Frames(1);
        // At 6 units a second a frame is worth 0.1. The wall's face at 5 stops a capsule of radius
        // 0.4 at 4.6, after about 46 frames, so the evenness is checked while the way is still
        // free.
        if (frame > 4 && frame < 40)
            EXPECT_NEAR(walker.Position().x - before, 0.1f, 0.002f);
    }
    EXPECT_TRUE(IsNear(walker.Position(), {4.6f, 0, 0}, 0.05f));
    EXPECT_NEAR(walker.Euler().y, 89, 0.01f);
}

TEST_F(BodyTest, AFastBallStopsAtAThinWallUnlessTheirLayersAreApart)
{
    Box("Board", {3, 0, 0}, {0.05f, 10, 10});
    Body& stopped = FloatingBall({});
    Body& ghost = FloatingBall({0, 0, 2});
    ghost.GetObject().SetLayer(3);
    // The ghost's layer no longer meets layer 0, so it flies through the board that stops its
    // twin.
    Physics::SetLayersMeet(0, 3, false);
    stopped.SetVelocity({60, 0, 0});
    ghost.SetVelocity({60, 0, 0});
    // The ghost covers more than 6 units in ten steps, so each step is over ten times the board's
    // thickness. Checking only the places at the ends of steps would miss the board.
    Steps(10);
    EXPECT_LT(stopped.GetTransform().Position().x, 3);
    EXPECT_GT(ghost.GetTransform().Position().x, 6);
}

TEST_F(BodyTest, SurvivesShrinkingToNothingAndBeingSwitchedOffByItsOwnCollision)
{
    Floor();
    Body& shrinking = Ball({0, 0.25f, 0});
    Body& fragile = Ball({3, 0.5f, 0});
    ContactLog& log = fragile.GetObject().Add<ContactLog>();
    log.onContact = [&](Collider&) { fragile.GetObject().SetActive(false); };
    // The scale falls from 1 to 0 and stays at 0 for the last steps, since negative counts are
    // raised to 0. A division by the vanished size would show up as a position that isn't finite.
    for (int i = 30; i >= -5; --i) {
        shrinking.GetTransform().SetLocalScale(float(std::max(i, 0)) / 30);
        Steps();
    }
    EXPECT_TRUE(std::isfinite(Length(shrinking.GetTransform().Position())));
    EXPECT_EQ(log.Take(), "!Floor");
}

TEST_F(BodyTest, ALimbHangsWithinItsBendAndDropsWhenTheJointGoes)
{
    // The trunk is an ordinary body held by its frozen axes. Later it is made kinematic, and the
    // joint that is left must keep holding.
    Body& trunk = FloatingBall({0, 5, 0});
    trunk.m_frozenPosition = trunk.m_frozenRotation = Axes::All();
    const auto addLimb = [&](Vec3 direction) -> Object& {
        Object& limb = trunk.GetObject().AddChild("Limb", direction * 0.5f);
        limb.Add<BoxCollider>(Vec3(0.2f, 0.2f, 1), direction * 0.5f);
        limb.Add<Body>().m_angularDrag = 3;
        Joint& joint = limb.Add<Joint>();
        joint.m_connected = trunk;
        // The limits differ so that a mixed-up sign would show. The front limb sinks to 40, while
        // the back one sinks the other way and stops at -10.
        joint.m_minBend = -10;
        joint.m_maxBend = 40;
        return limb;
    };
    Object& front = addLimb(kForward);
    Object& back = addLimb(-kForward);
    RunFor(2);
    // DeltaAngle brings an angle such as 350 back to -10, so it can be compared with the limit.
    EXPECT_NEAR(DeltaAngle(0, front.Euler().x), 40, 2);
    EXPECT_NEAR(DeltaAngle(0, back.Euler().x), -10, 2);
    EXPECT_TRUE(IsNear(front.Position(), {0, 5, 0.5f}, 0.03f));

    front.Get<Joint>().Remove();
    trunk.SetKinematic(true);
    RunFor(1);
    EXPECT_LT(front.Position().y, 2);
    EXPECT_TRUE(IsNear(back.Position(), {0, 5, -0.5f}, 0.05f));
}

TEST_F(BodyTest, ACarRidesItsSpringsDrivesSteersAndBrakes)
{
    Floor();
    Object& car = Box("Car", {0, 1, 0}, {1.6f, 0.5f, 3.4f});
    Body& body = car.Add<Body>();
    body.m_mass = 1000;
    // Lowering the centre of mass keeps the car from tipping over in the turn.
    body.m_centerOfMassOffset.y = -0.3f;
    std::vector<Wheel*> wheels;
    for (const Vec3& corner : {Vec3(-0.8f, 0, 1.2f), Vec3(0.8f, 0, 1.2f), Vec3(-0.8f, 0, -1.2f), Vec3(0.8f, 0, -1.2f)})
        wheels.push_back(&car.AddChild("Wheel", corner).Add<Wheel>());
    RunFor(3);
    EXPECT_TRUE(IsNear(car.Position(), {0, 0.56f, 0}, 0.02f));
    EXPECT_NEAR(wheels[0]->HubPosition().y, 0.4f, 0.01f);

    // Wheels 0 and 1 are the front pair, at z = 1.2, so only the nose is lifted.
    wheels[0]->m_suspensionDistance = wheels[1]->m_suspensionDistance = 0.6f;
    RunFor(2);
    EXPECT_GT(car.Forward().y, 0.08f) << "the nose rises";

    for (Wheel* wheel : wheels) {
        wheel->m_suspensionDistance = 0.3f;
        // Four wheels of 300 at a radius of 0.4, the hub's height at rest, push with 3000. On a
        // mass of 1000 that is 3 units a second gained each second, or 6 after two.
        wheel->SetMotorTorque(300);
    }
    RunFor(2);
    EXPECT_NEAR(body.Velocity().z, 6, 1);
    EXPECT_NEAR(wheels[2]->SidewaysSlip(), 0, 0.02f);
    wheels[0]->SetSteerAngle(25);
    wheels[1]->SetSteerAngle(25);
    RunFor(1);
    EXPECT_GT(car.Forward().x, 0.6f);

    for (Wheel* wheel : wheels) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(2000);
    }
    RunFor(3);
    EXPECT_LT(Length(body.Velocity()), 0.3f);
    EXPECT_GT(car.Up().y, 0.99f);
}

TEST_F(BodyTest, QueriesGoByShapeLayerAndTriggerAndSeeNewCollidersAtOnce)
{
    Floor().SetLayer(4);
    Object& zone = Zone("Zone", {0, 5, 0});
    Object& ball = Ball({0, 2, 0}).GetObject();
    const auto heightHit = [](const QueryFilter& filter) {
        // The direction is 3 long on purpose, since the hit point must not depend on its length. A
        // miss gives -1, which no hit here can, as the lowest is the floor at 0.
        const std::optional<RayHit> hit = Physics::Raycast({{0, 10, 0}, {0, -3, 0}}, kInfinity, filter);
        return hit ? hit->point.y : -1;
    };
    EXPECT_NEAR(heightHit({}), 2.25f, 1e-3f);
    EXPECT_NEAR(heightHit({.triggers = Triggers::Include}), 6, 1e-3f);
    EXPECT_NEAR(heightHit({.layers = LayerMask::Of({4})}), 0, 1e-3f);
    EXPECT_EQ(heightHit({.layers = LayerMask::Of({5})}), -1);
    // From 10 the ray reaches down to 3, short of the ball's top at 2.25, and the zone is left out
    // unless triggers are asked for.
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, -kUp}, 7));

    // The sphere also reaches the floor, but there is room for only two. The zone is 0.5 away, the
    // ball 1.25 and the floor 3.5, so the nearest are kept, in that order.
    std::array<Collider*, 2> buffer{};
    const auto found = Physics::OverlapSphere({0, 3.5f, 0}, 9, buffer, {.triggers = Triggers::Include});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->GetObject(), &zone);
    EXPECT_EQ(&found[1]->GetObject(), &ball);
    // The gap to the ball's surface is about 0.17, so a sphere of 0.1 fits. It would touch the
    // ball's bounding box, so the true shape has to be tested.
    EXPECT_TRUE(Physics::IsSphereClear({0.3f, 2.3f, 0}, 0.1f));
    EXPECT_TRUE(IsNear(zone.Get<Collider>().ClosestPoint({9, 5.5f, -9}), {1, 5.5f, -1}));
}

}  // namespace
}  // namespace Quillo
