/*
 * Checks what listeners hear when bodies and trigger volumes meet, change or vanish. A ContactLog
 * on either side writes each report as a sign and a name, "+" for entering, "=" for staying and
 * "-" for leaving. Taking the log empties it, so each expectation covers just the steps since the
 * last take. The closing table tests the overlap of shapes directly, with no simulation.
 */
#include "engine/physics/physics_test.h"

namespace Quillo {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    std::string AfterStep()
    {
        Steps();
        return m_log.Take();
    }

    Object& m_zone = Zone("Zone", {});
    ContactLog& m_log = m_zone.Add<ContactLog>();
};

TEST_F(TriggerTest, ReportsATeleportedBodyToBothSidesAndStaysWhileItSleeps)
{
    Floor();
    Body& ball = Ball({5, 0.25f, 0});
    ContactLog& ballLog = ball.GetObject().Add<ContactLog>();
    EXPECT_EQ(AfterStep(), "") << "the floor is scenery";
    ballLog.Take();

    ball.GetTransform().SetPosition({0, 0.25f, 0});
    EXPECT_EQ(AfterStep(), "+Ball");
    EXPECT_EQ(ballLog.Take(), "+Zone");

    RunFor(4);
    m_log.Take();
    ASSERT_TRUE(ball.IsSleeping());
    EXPECT_EQ(AfterStep(), "=Ball");

    // From -5 to 5 the straight way crosses the zone at 0, yet the second jump must report neither
    // an entry nor an exit.
    ball.GetTransform().SetPosition({-5, 0.25f, 0});
    EXPECT_EQ(AfterStep(), "-Ball");
    ball.GetTransform().SetPosition({5, 0.25f, 0});
    EXPECT_EQ(AfterStep(), "") << "a teleport does not pass through what lies between";
}

TEST_F(TriggerTest, FollowsTheVolumeAsItGrowsShrinksAndIsSwitched)
{
    FloatingBall({2, 0, 0}).SetKinematic(true);
    EXPECT_EQ(AfterStep(), "");
    m_zone.SetLocalScale(3);
    EXPECT_EQ(AfterStep(), "+Ball");
    m_zone.SetLocalScale(0);
    EXPECT_EQ(AfterStep(), "-Ball");
    m_zone.SetLocalScale(1);
    // A size of 6 reaches 3 to either side, past the ball's centre at x = 2.
    m_zone.Get<BoxCollider>().m_size.x = 6;
    EXPECT_EQ(AfterStep(), "+Ball");
    // Unlike shrinking to nothing, switching the collider off gives no "-Ball", but switching it
    // on again counts as a new entry.
    m_zone.Get<Collider>().SetEnabled(false);
    EXPECT_EQ(AfterStep(), "");
    m_zone.Get<Collider>().SetEnabled(true);
    EXPECT_EQ(AfterStep(), "+Ball");

    ContactLog& newLog = Zone("Late", {2, 0, 0}).Add<ContactLog>();
    Steps();
    EXPECT_EQ(newLog.Take(), "+Ball") << "a volume made around a body that does not move";
}

TEST_F(TriggerTest, ReportsNoExitForWhatIsDeactivatedOrDestroyed)
{
    Object& ball = FloatingBall({}).GetObject();
    ContactLog& ballLog = ball.Add<ContactLog>();
    EXPECT_EQ(AfterStep(), "+Ball");
    ball.SetActive(false);
    EXPECT_EQ(AfterStep(), "");
    ball.SetActive(true);
    EXPECT_EQ(AfterStep(), "+Ball");

    ballLog.Take();
    m_zone.SetActive(false);
    Steps();
    EXPECT_EQ(ballLog.Take(), "") << "the trigger's side went away";
    m_zone.SetActive(true);
    EXPECT_EQ(AfterStep(), "+Ball");

    ball.Destroy();
    Steps(3);
    // Three steps give a single stay and no exit.
    EXPECT_EQ(m_log.Take(), "=Ball");
}

TEST_F(TriggerTest, ReportsEachColliderOfABodyUnderTheLayerMatrix)
{
    Object& ball = FloatingBall({}).GetObject();
    ContactLog& bodyLog = ball.Add<ContactLog>();
    ball.AddChild("Hat").Add<SphereCollider>(0.1f);
    Object& ghost = ball.AddChild("Ghost");
    ghost.Add<SphereCollider>(0.1f);
    ghost.SetLayer(7);
    Physics::SetLayersMeet(7, 0, false);

    EXPECT_EQ(AfterStep(), "+Ball+Hat");
    // The body's own log hears of the zone once for each of its colliders, the child's included.
    EXPECT_EQ(bodyLog.Take(), "+Zone+Zone");
    ghost.SetLayer(0);
    EXPECT_EQ(AfterStep(), "=Ball=Hat+Ghost");
}

TEST_F(TriggerTest, AFastBallMeetsThinTriggersInTheOrderOfItsFlight)
{
    Zone("Lower", {10, 1, 0}, {1, 0.02f, 1});
    Zone("Upper", {10, 2, 0}, {1, 0.02f, 1});
    Body& ball = FloatingBall({10, 3, 0});
    ContactLog& log = ball.GetObject().Add<ContactLog>();
    ball.SetVelocity({0, -300, 0});
    Steps(2);
    // Upper is entered first although Lower was made first, while the exits come Lower first.
    EXPECT_EQ(log.Take(), "+Upper+Lower-Lower-Upper");
}

TEST_F(TriggerTest, AListenerMayTakeAwayWhatIsStillToBeReported)
{
    Object& first = FloatingBall({-0.5f, 0, 0}).GetObject();
    Object& second = FloatingBall({0.5f, 0, 0}).GetObject();
    // This runs in the middle of reporting and takes away both bodies and the listener's own
    // object.
    m_log.onContact = [&](Collider&) {
        second.SetActive(false);
        first.Destroy();
        m_zone.Destroy();
    };
    ContactLog& secondLog = second.Add<ContactLog>();
    const Handle<Object> zone = m_zone;
    Steps(2);
    EXPECT_FALSE(zone);
    EXPECT_EQ(secondLog.Take(), "");
}

TEST(VolumeTest, OverlapsGoByShapeAndNotByBounds)
{
    // Turned by 45 degrees, the unit box has corners 1.41 out on the x and z axes, but its faces
    // stay 1 from the centre along the diagonals.
    const Volume diamond{.rotation = AngleAxis(45, kUp), .halfExtents = kOne};
    const Quat lying = AngleAxis(90, kForward);
    // The first centre lies 1.70 out on a diagonal, 0.70 from the face: a radius of 0.5 misses and
    // 0.75 touches, though the bounds overlap both times. The lying capsule at z = 1.6 reaches in
    // to 1.4, just inside the corner at 1.41; at 1.7 it stops at 1.5.
    const struct {
        Volume other;
        bool overlaps;
    } cases[] = {
        {{.center = {1.2f, 0, 1.2f}, .radius = 0.5f}, false},
        {{.center = {1.2f, 0, 1.2f}, .radius = 0.75f}, true},
        {{.center = {1.2f, 0, 1.2f}, .halfExtents = Vec3(0.4f)}, false},
        {{.center = {1.7f, 0, 0}, .halfExtents = Vec3(0.4f)}, true},
        {{{0, 0, 1.6f}, lying, {0, 5, 0}, 0.2f}, true},
        {{{0, 0, 1.7f}, lying, {0, 5, 0}, 0.2f}, false},
        {{{0, 0, 0}, lying, {0, 0.1f, 0}, 0.1f}, true},
    };
    for (const auto& each : cases) {
        // The difference is the case's index, which holds only because the loop takes each case by
        // reference.
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(diamond.Overlaps(each.other), each.overlaps);
        EXPECT_EQ(each.other.Overlaps(diamond), each.overlaps);
    }
}

}  // namespace
}  // namespace Quillo
