#include "content/worlds/world_test.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "game/minigames/basketball/basket_ball.h"
#include "game/minigames/basketball/basketball_minigame_behaviour.h"

#include <limits>

namespace Quillo {
namespace {

using Station = BasketballMinigameBehaviour;

class BasketballTest : public WorldTest {
protected:
    void SetUp() override { StartIn("tile 1 0\n unlock free\n basketball at 0 0"); }

    static Station& Court() { return *FindInScene<Station>(Search::IncludeInactive); }
};

TEST_F(BasketballTest, GoalAndRewardGrowWithDifficultyUpToTheirCaps)
{
    constexpr int kMostLevel = std::numeric_limits<int>::max();
    constexpr uint64_t kMostCash = std::numeric_limits<uint64_t>::max();
    const struct {
        int level;
        uint64_t highestTilePrice;
        int goal;
        uint64_t reward;
    } kCases[] = {
        {0, 100, 5, 100},
        {1, 100, 9, 110},
        {5, 100, 25, 150},
        {24, 100, 99, 150},
        {kMostLevel, 100, 99, 150},
        {0, 0, 5, 0},
        {kMostLevel, kMostCash, 99, kMostCash},
    };
    for (const auto& test : kCases) {
        EXPECT_EQ(Station::GoalFor(test.level), test.goal) << test.level;
        EXPECT_EQ(Station::RewardFor(test.level, test.highestTilePrice), test.reward) << test.level;
    }
}

TEST_F(BasketballTest, ABallThatFallsOffTheCourtLandsAndKeepsTheStreak)
{
    Station& court = Court();
    int streakResets = 0;
    BasketBall::onBallGrounded.Add(&court, [&] { ++streakResets; });
    // Beside the tile, over the water.
    BasketBall& ball = court.m_basketBallPrefab.Instantiate(&court.GetTransform());
    ball.GetTransform().SetPosition(court.GetTransform().Position() + Vec3(30, 1, 0));
    ball.Init(court.m_groundTrigger.Get(), court.m_hoopUpTrigger.Get(), court.m_hoopDownTrigger.Get());
    ball.Throw({0, 0.2f}, 0.3f);
    RunFor(3);
    EXPECT_TRUE(ball.reachedGround);
    EXPECT_FALSE(ball.ballScored);
    EXPECT_EQ(streakResets, 0);
}

}  // namespace
}  // namespace Quillo
