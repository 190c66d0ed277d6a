/*
 * Runs tree leaves one at a time against a live scene: a stored state, destinations, a walk over a
 * navigation mesh and a material value. Most tests put the leaf that writes data into a root
 * sequence and attach the leaf that reads it, since an attached node finds what was stored through
 * the root. Evaluating the root would run the writer again, so later checks evaluate the reading
 * leaf directly. Frames and RunFor let time pass between an action and the checks that depend on
 * it.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics_test.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/ai_character_movement.h"
#include "game/characters/behavior_tree/blackboard_leaves.h"
#include "game/characters/behavior_tree/effect_leaves.h"
#include "game/characters/behavior_tree/flow_nodes.h"
#include "game/characters/behavior_tree/movement_leaves.h"
#include "game/characters/behavior_tree/tree.h"

namespace Quillo::BehaviorTree {
namespace {

using enum NodeState;

class LeavesTest : public PhysicsTest {
protected:
    /// A tile of ground, and a walker in its middle whose movement only reads where he is.
    Handle<AICharacterMovement> Walker()
    {
        // The middles lie at x = 0 and x = -18, so ground covers -4.5 to 4.5 and -22.5 to -13.5,
        // with a gap of 9 between them.
        for (const int column : {0, -2}) {
            Object& tile = Box("Tile", Vec3(column, 0, 0) * 9.0f, {9, 1, 9});
            // The box is 1 high, so lowering its centre by half puts the walking surface at y = 0.
            tile.Get<Collider>().m_center.y = -0.5f;
            tile.Add<NavGround>(Vec2(9));
        }
        NavMesh::RebuildNow();

        Object& body = Object::Create("Walker");
        body.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        m_agent = body.Add<NavAgent>();
        Object& mind = body.AddChild("Mind");
        mind.SetActive(false);
        auto& movement = mind.Add<AICharacterMovement>();
        movement.m_navMeshAgent = m_agent;
        return movement;
    }

    // Empty until Walker() has run; afterwards it shows which destination a leaf really ordered.
    Handle<NavAgent> m_agent;
};

class Mind final : public Tree {
    NodePtr SetupTree() override { return Make<Sequence>({Make<SetEnumState>(3)}); }
};

TEST_F(LeavesTest, AStateIsStampedAndAnnouncedOnlyWhenItChanges)
{
    int changes = 0;
    const NodePtr root = Make<Sequence>({Make<SetEnumState>(2, Callback<>{this, [&] { ++changes; }})});
    const NodePtr isTwo = Make<CheckEnumState>(2);
    root->Attach(isTwo);
    // The root has not run yet, so there is no stored state that could equal 2.
    EXPECT_EQ(isTwo->Evaluate(), FAILURE);
    RunFor(1);
    root->Evaluate();
    const double stamped = *root->GetData(kStateTimestamp);
    // Another second passes so that a repeated stamp would differ from the first one.
    RunFor(1);
    EXPECT_EQ(root->Evaluate(), SUCCESS);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(*root->GetData(kStateTimestamp), stamped);
    // This node hangs from no root, so it has no state to find.
    EXPECT_EQ(Make<CheckEnumState>(1)->Evaluate(), FAILURE);

    Mind& mind = Spawn<Mind>();
    EXPECT_EQ(mind.GetState(), 0);
    EXPECT_EQ(mind.GetStateTimestamp(), Time::Now());
    mind.StartTree();
    Frames(1);
    EXPECT_EQ(mind.GetState(), 3);
}

TEST_F(LeavesTest, ADestinationFollowsItsObjectUntilItIsGone)
{
    Object& target = Object::Create("Target");
    const NodePtr root = Make<Sequence>({Make<SetDestination>(target)});
    const NodePtr has = Make<CheckHasDestination>();
    root->Attach(has);
    root->Evaluate();
    target.SetPosition({2, 0, 1});
    // The target moved after the leaf ran, so the stored destination must refer to the object and
    // not to a copied point.
    EXPECT_EQ(PositionOf(*has->GetData(kDestinationPoint)), Vec3(2, 0, 1));
    target.Destroy();
    Frames(1);
    // The entry itself is still there; only its position has become empty.
    EXPECT_EQ(PositionOf(*has->GetData(kDestinationPoint)), std::nullopt);

    const NodePtr clear = Make<ClearDestination>();
    root->Attach(clear);
    // Evaluated on its own, because the root would first set the destination again.
    clear->Evaluate();
    EXPECT_EQ(has->Evaluate(), FAILURE);

    Object& centre = Object::Create("Centre");
    centre.SetPosition({5, 1, 5});
    // Without a parent the node stores the point where its own lookup finds it. The draw is
    // random, hence the fifty rounds.
    const NodePtr draw = Make<SetRandomDestinationInRadius>(centre, 3.0f);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(draw->Evaluate(), SUCCESS);
        const Vec3 point = *PositionOf(*draw->GetData(kDestinationPoint));
        EXPECT_LE(Distance(point, centre.Position()), 3);
        EXPECT_EQ(point.y, 1);
    }
}

TEST_F(LeavesTest, AWalkEndsAtItsDestinationAndFailsWhereNoWayLeads)
{
    const Handle<AICharacterMovement> walker = Walker();
    Frames(2);
    const NodePtr root = Make<Sequence>({Make<SetDestination>(Vec3{0, 0, 3})});
    const NodePtr walk = Make<TaskMoveToDestination>(walker, 0.3f);
    root->Attach(walk);
    root->Evaluate();
    EXPECT_EQ(walk->State(), RUNNING);
    RunFor(3);
    // He had 3 units to go and must now be within 0.3. Arriving removes the destination from the
    // root too, so the next evaluation has nothing to walk to and fails.
    EXPECT_EQ(walk->Evaluate(), SUCCESS);
    EXPECT_EQ(walk->GetData(kDestinationPoint), nullptr);
    EXPECT_EQ(walk->Evaluate(), FAILURE);

    // The ground across the gap is not there: only part of the way leads on, and not where he is heading.
    const Vec3 heading = m_agent->Destination();
    root->SetData(kDestinationPoint, Destination(Vec3{-18, 0, 0}));
    EXPECT_EQ(walk->Evaluate(), FAILURE);
    EXPECT_EQ(m_agent->Destination(), heading);

    // A walker who only needs to come near takes the part of the way that ends near enough, as a cop does who
    // patrols a station whose place to stand is walled in: here a patch of ground a step beyond the edge.
    Object& patch = Box("Patch", {-6.5f, 0, -3}, {2, 1, 2});
    patch.Get<Collider>().m_center.y = -0.5f;
    patch.Add<NavGround>(Vec2(2));
    NavMesh::RebuildNow();
    root->SetData(kDestinationPoint, Destination(Vec3{-6.5f, 0, -3}));
    // The ground ends at x = -4.5, at best 2 units from the patch's middle at -6.5: too far for a
    // reach of 0.3, near enough for the reach of 3 below.
    EXPECT_EQ(walk->Evaluate(), FAILURE);
    const NodePtr approach = Make<TaskMoveToDestination>(walker, 3.0f);
    root->Attach(approach);
    EXPECT_EQ(approach->Evaluate(), RUNNING);
    RunFor(3);
    EXPECT_EQ(approach->Evaluate(), SUCCESS);
    // From his last stop near (0, 0, 3) the distance was almost 9, so a value under 6 shows that
    // he walked.
    EXPECT_LT(Distance(m_agent->GetTransform().Position(), Vec3{-6.5f, 0, -3}), 6);

    Object& gone = Object::Create("Gone");
    root->SetData(kDestinationPoint, Destination(Handle<const Transform>(gone)));
    gone.Destroy();
    Frames(1);
    EXPECT_EQ(walk->Evaluate(), FAILURE);
}

TEST_F(LeavesTest, AMaterialValueIsSetAtOnceOrTurnedTowards)
{
    MeshRenderer& renderer = Spawn<MeshRenderer>();
    renderer.m_material.Set("_Fade", 0.0f);
    // A negative duration counts as none: the value is there after one evaluation.
    EXPECT_EQ(Make<ChangeMaterialFloat>(renderer, "_Fade", 1.0f, -2.0f)->Evaluate(), SUCCESS);
    EXPECT_EQ(renderer.m_material.GetFloat("_Fade"), 1);

    const NodePtr fade = Make<ChangeMaterialFloat>(renderer, "_Fade", 0.0f, 1.0f);
    // One evaluation starts the change, which then runs on with time alone: between the ends after
    // 0.5 seconds, exactly 0 after 1.1.
    fade->Evaluate();
    RunFor(0.5);
    EXPECT_GT(renderer.m_material.GetFloat("_Fade"), 0);
    EXPECT_LT(renderer.m_material.GetFloat("_Fade"), 1);
    RunFor(0.6);
    EXPECT_EQ(renderer.m_material.GetFloat("_Fade"), 0);

    // The material has no such property; the leaf still succeeds and does not add it.
    EXPECT_EQ(Make<ChangeMaterialColor>(renderer, "_Tint", kWhite, 0.0f)->Evaluate(), SUCCESS);
    EXPECT_FALSE(renderer.m_material.Has("_Tint"));
}

}  // namespace
}  // namespace Quillo::BehaviorTree
