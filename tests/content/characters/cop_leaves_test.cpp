/*
 * Checks when a cop starts and gives up a chase. Spot writes the sighting to the root's
 * blackboard, and the two leaves, being the root's children, read it from there. They are
 * evaluated one by one, never through the root.
 */
#include "engine/scene/time.h"
#include "game/characters/behavior_tree/blackboard.h"
#include "game/characters/behavior_tree/cop_leaves.h"
#include "game/characters/behavior_tree/flow_nodes.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "support/game_test.h"

namespace Quillo::BehaviorTree {
namespace {

using enum NodeState;

class CopLeaves : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// As if a cop had spotted the player that many seconds ago.
    void Spot(double secondsAgo)
    {
        m_root->SetData(kCopHasTarget, Time::Now() - secondsAgo);
        m_root->SetData(kCopTarget, Handle<Character>(GameManager::Player()));
        m_root->SetData(kDestinationPoint, Destination(Vec3{1, 0, 1}));
    }

    NodePtr m_chasing = Make<CheckCopHasTarget>();
    NodePtr m_waiting = Make<CopWaitBeforeChase>(1.0f);
    NodePtr m_root = Make<Sequence>({m_chasing, m_waiting});
};

TEST_F(CopLeaves, AChaseLastsUntilTheGiveUpTimeAndThenForgetsWhereAndWhen)
{
    EXPECT_EQ(m_chasing->Evaluate(), FAILURE);
    const double giveUp = Config().idleArcade.copGiveupTime;
    // The limit itself still counts as chasing; a hundredth of a second more ends it. Ending
    // clears the time and the destination but keeps the target.
    Spot(giveUp);
    EXPECT_EQ(m_chasing->Evaluate(), SUCCESS);

    Spot(giveUp + 0.01);
    EXPECT_EQ(m_chasing->Evaluate(), FAILURE);
    EXPECT_EQ(m_root->GetData(kCopHasTarget), nullptr);
    EXPECT_EQ(m_root->GetData(kDestinationPoint), nullptr);
    EXPECT_NE(m_root->GetData(kCopTarget), nullptr);

    Spot(1);
    // An empty target ends the chase too, though only one second has passed.
    m_root->SetData(kCopTarget, Handle<Character>());
    EXPECT_EQ(m_chasing->Evaluate(), FAILURE);
    EXPECT_EQ(m_root->GetData(kCopHasTarget), nullptr);
}

TEST_F(CopLeaves, ACopWaitsAMomentBeforeHeGivesChase)
{
    EXPECT_EQ(m_waiting->Evaluate(), FAILURE);
    Spot(1);
    // The wait must be exceeded: exactly one second is still too early.
    EXPECT_EQ(m_waiting->Evaluate(), FAILURE);
    Spot(1.01);
    EXPECT_EQ(m_waiting->Evaluate(), SUCCESS);
}

TEST_F(CopLeaves, TheWaitAndTheGiveUpFallOnTheirOwnFrames)
{
    Spot(0);
    // At 60 frames a second this is exactly the wait, so the cop moves on the 61st frame. Rounding
    // in the clock must not shift it by one.
    Frames(60);
    EXPECT_EQ(m_waiting->Evaluate(), FAILURE);
    Frames(1);
    EXPECT_EQ(m_waiting->Evaluate(), SUCCESS);

    Spot(0);
    Frames(int(std::lround(Config().idleArcade.copGiveupTime * 60)));
    EXPECT_EQ(m_chasing->Evaluate(), SUCCESS);
    Frames(1);
    EXPECT_EQ(m_chasing->Evaluate(), FAILURE);
}

}  // namespace
}  // namespace Quillo::BehaviorTree
