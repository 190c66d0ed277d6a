/*
 * Agents walk on a navigation mesh built from square ground tiles and the fixed colliders standing
 * on them. A test lays out its tiles and obstacles first and then rebuilds the mesh, because paths
 * and destinations are answered from the last build and not from the scene as it stands. It then
 * gives agents destinations, runs frames and compares where they stand. Positions are those of an
 * agent's feet, and the ground lies at height 0.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_test.h"

namespace Quillo {
namespace {

class NavigationTest : public PhysicsTest {
protected:
    static Object& Tile(int column, int row = 0)
    {
        // Tiles are 9 wide and 9 apart, so neighbours share an edge: tile 0 spans -4.5 to 4.5 and
        // tile 1 goes on to 13.5. Lowering the collider by half its thickness puts the walking
        // surface at height 0, level with the object.
        Object& tile = Box("Tile", Vec3(column, 0, row) * 9.0f, {9, 1, 9});
        tile.Get<Collider>().m_center.y = -0.5f;
        tile.Add<NavGround>(Vec2(9));
        return tile;
    }

    static NavAgent& Agent(Vec3 position)
    {
        Object& agent = Object::Create("Agent");
        agent.SetPosition(position);
        // The capsule is 1.8 tall and centred at 0.9, so the agent's position is at its feet.
        agent.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        return agent.Add<NavAgent>();
    }

    static Vec3 PlaceOf(const NavAgent& agent) { return agent.GetTransform().Position(); }
};

TEST_F(NavigationTest, APathToAnIslandIsPartialUntilTheGroundBetweenAppears)
{
    const Vec3 island{-18, 0, 0};
    Tile(0);
    Tile(-2);
    Object& bridge = Tile(-1);
    bridge.SetActive(false);
    // Nothing has been built yet, so there is no path even from ground that exists.
    EXPECT_FALSE(NavMesh::FindPath({}, island));

    NavMesh::RebuildNow();
    const NavPath partial = NavMesh::FindPath({}, island);
    ASSERT_EQ(partial.status, PathStatus::Partial);
    // The first tile ends at -4.5 and the mesh stops a little short of its edge, so the path
    // breaks off near -4.
    EXPECT_TRUE(IsNear(partial.corners.back(), {-4, 0, 0}, 0.3f));
    // A goal far from all ground gets no path at all, not a partial one.
    EXPECT_FALSE(NavMesh::FindPath({}, {0, 0, 40}));
    NavAgent& agent = Agent({});
    ASSERT_TRUE(agent.SetDestination(island));
    RunFor(3);
    EXPECT_TRUE(IsNear(PlaceOf(agent), partial.corners.back(), 0.02f));

    bridge.SetActive(true);
    // Three requests become one rebuild, so the count is 2 together with the explicit one. The
    // agent then finishes its walk to the island without being told its destination again.
    for (int i = 0; i < 3; ++i)
        NavMesh::RequestRebuild();
    RunFor(6);
    EXPECT_EQ(NavMesh::RebuildCount(), 2);
    EXPECT_EQ(NavMesh::FindPath({}, island).status, PathStatus::Complete);
    EXPECT_TRUE(IsNear(PlaceOf(agent), island, 0.02f));

    bridge.SetActive(false);
    NavMesh::RebuildNow();
    EXPECT_EQ(NavMesh::FindPath({}, island).status, PathStatus::Partial);
    NavMesh::Clear();
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.SetDestination({}));
}

TEST_F(NavigationTest, OnlyFixedSolidsInAWalkersWayAreObstacles)
{
    Tile(0);
    // The fence blocks although it is only 0.05 thick. The kerb, 0.1 high, can be stepped over,
    // and the awning's underside at 2.4 clears a walker of 1.8. The zone is a trigger and the ball
    // can move, so neither counts.
    Box("Fence", {-3, 0.5f, -3}, {0.05f, 1, 1});
    Box("Kerb", {0, 0.05f, -3}, {1, 0.1f, 1});
    Box("Awning", {3, 2.5f, -3}, {1, 0.2f, 1});
    Zone("Zone", {-3, 0, 3});
    Ball({0, 0.5f, 3});
    Box("House", {3, 2, 3}, {2, 4, 2});
    NavMesh::RebuildNow();
    // A missing point is replaced by (1, 1, 1), which is near none of these, so the check fails
    // cleanly instead of reading an empty result.
    for (const Vec3& open : {Vec3(0, 0, -3), Vec3(3, 0, -3), Vec3(-3, 0, 3), Vec3(0, 0, 3)})
        EXPECT_TRUE(IsNear(NavMesh::NearestPoint(open, 0.1f).value_or(kOne), open));
    for (const Vec3& blocked : {Vec3(-3, 0, -3), Vec3(3, 0, 3)})
        EXPECT_FALSE(NavMesh::NearestPoint(blocked, 0.2f));
    EXPECT_TRUE(IsNear(NavMesh::NearestPoint({-50, 0, 0}, 100).value_or(kOne), {-4, 0, 0}, 0.3f));
}

TEST_F(NavigationTest, AnAgentRoundsAWallSetsOffATriggerAndStopsWithinItsDistance)
{
    const Vec3 goal{9, 0, 0};
    Tile(0);
    Tile(1);
    // The wall spans z from -2.5 to 2.5 and x from 4 to 5, across the seam of the two tiles. The
    // straight way is 9 long, but any way round the wall is over 10.4, hence the check for more
    // than 10.
    const Collider& wall = Box("Wall", {4.5f, 1, 0}, {1, 2, 5}).Get<Collider>();
    ContactLog& log = Zone("Zone", goal).Add<ContactLog>();
    NavMesh::RebuildNow();
    NavAgent& agent = Agent({});
    agent.m_stoppingDistance = 0.5f;
    EXPECT_EQ(agent.Destination(), Vec3());

    // The goal is given one unit above the ground. The path brings it down to the mesh, as the
    // destination shows later.
    ASSERT_TRUE(agent.SetPath(NavMesh::FindPath({}, goal + kUp)));
    EXPECT_GT(agent.RemainingDistance(), 10);
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        ASSERT_GT(wall.GetVolume().DistanceTo(PlaceOf(agent)), 0.15f);
        ASSERT_LE(Length(agent.Velocity()), agent.m_speed + 1e-3f);
    }
    // The agent stops just inside its stopping distance of 0.5. That is at about x = 8.55, within
    // the zone that begins at 8, so the log holds an entry followed by stays.
    EXPECT_NEAR(Distance(PlaceOf(agent), goal), 0.45f, 0.05f);
    EXPECT_EQ(agent.Velocity(), Vec3());
    EXPECT_TRUE(IsNear(agent.Destination(), goal));
    EXPECT_TRUE(log.Take().starts_with("+Agent=Agent"));
}

TEST_F(NavigationTest, AnAgentStopsResumesWarpsAndLetsGoWhenDisabled)
{
    Tile(0);
    NavMesh::RebuildNow();
    NavAgent& agent = Agent({-3, 0, 0});
    agent.SetDestination({3, 0, 0});
    RunFor(0.5);
    agent.SetStopped(true);
    RunFor(3);
    EXPECT_LT(PlaceOf(agent).x, 0);
    // Stopping keeps the destination, so the agent goes on to it without a new call.
    agent.SetStopped(false);
    RunFor(3);
    EXPECT_LT(agent.RemainingDistance(), 0.02f);

    // A warp sets the agent on the ground although the height given is 1. It also drops the old
    // destination, or the agent would walk back towards x = 3.
    agent.Warp({0, 1, 3});
    RunFor(1);
    EXPECT_TRUE(IsNear(PlaceOf(agent), {0, 0, 3}));

    // A disabled agent no longer holds its object to the ground: the object stays at height 2
    // where it was put.
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({1, 2, 1});
    EXPECT_FALSE(agent.SetDestination({}));
    RunFor(1);
    EXPECT_EQ(PlaceOf(agent), Vec3(1, 2, 1));
}

TEST_F(NavigationTest, AgentsPassEachOtherHeadOnAndCanShareADestination)
{
    Tile(0);
    NavMesh::RebuildNow();
    NavAgent& west = Agent({-3.5f, 0, 1});
    NavAgent& east = Agent({3.5f, 0, 1});
    // No frame has run yet, so both calls read starting places, and the two agents swap ends along
    // one line.
    west.SetDestination(PlaceOf(east));
    east.SetDestination(PlaceOf(west));
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        ASSERT_GT(Distance(PlaceOf(west), PlaceOf(east)), 0.45f);
    }
    EXPECT_TRUE(IsNear(PlaceOf(west), {3.5f, 0, 1}, 0.02f));

    // Only one can have the spot to itself, yet both must settle within 0.05 of it, so keeping
    // apart has to give way at the goal.
    west.SetDestination({});
    east.SetDestination({});
    RunFor(3);
    EXPECT_TRUE(IsNear(PlaceOf(west), {}, 0.05f));
    EXPECT_TRUE(IsNear(PlaceOf(east), {}, 0.05f));
}

TEST_F(NavigationTest, NoOneInACrowdGetsStuckInAClutteredTown)
{
    // Whole numbers put many a walk exactly along the seams of the mesh.
    const auto anywhere = [] { return Vec3(Random().Range(-12, 13), 0, Random().Range(-12, 13)); };
    // Nine tiles form a square of three by three round the origin, from -13.5 to 13.5; i = 5, for
    // example, is column 1, row 0.
    for (int i = 0; i < 9; ++i)
        Tile(i % 3 - 1, i / 3 - 1);
    for (int i = 0; i < 30; ++i)
        Box("Crate", anywhere(), {0.6f, 2, 1.2f}).SetEuler({0, Random().Range(0.0f, 90.0f), 0});
    NavMesh::RebuildNow();
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(&Agent(anywhere()));
        crowd.back()->m_speed = Random().Range(3.0f, 8.0f);
    }

    for (int round = 0; round < 10; ++round) {
        for (NavAgent* agent : crowd)
            ASSERT_TRUE(agent->SetDestination(anywhere()));
        // From corner to corner is about 34 units, over 11 seconds at the slowest speed of 3. The
        // rest is for detours and crowding.
        RunFor(16);
        // The point asked for may lie inside a crate, so the place is compared with the
        // destination the agent settled on.
        for (const NavAgent* agent : crowd)
            EXPECT_TRUE(IsNear(PlaceOf(*agent), agent->Destination(), 0.02f));
    }
}

}  // namespace
}  // namespace Quillo
