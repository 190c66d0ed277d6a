#include "engine/canvas/board_layout.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

using Spot = BoardLayout::Spot;

constexpr Rect kScreen{{0, 0}, {1080, 2340}};
constexpr float kGap = BoardLayout::kGap;

Rect Box(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }

Rect Placed(const Spot& spot) { return {spot.rect.min + spot.goal, spot.rect.max + spot.goal}; }

bool Meet(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(BoardLayout, ABoardRisesClearOfItsOwnFigureAndOfTheSharedOne)
{
    BoardLayout layout;
    const Rect trader = Box(400, 1000, 200, 400);
    const Rect player = Box(560, 900, 180, 380);
    std::vector<Spot> spots{{.rect = Box(350, 1300, 300, 100), .figure = trader}};
    layout.Arrange(spots, std::span(&player, 1), kScreen);
    EXPECT_EQ(spots[0].goal, Vec2(0, 1400 + kGap - 1300));

    // Far from any figure it stays where its owner put it.
    spots = {{.rect = Box(100, 1800, 300, 100), .figure = trader}};
    layout.Arrange(spots, std::span(&player, 1), kScreen);
    EXPECT_EQ(spots[0].goal, Vec2(0));
}

TEST(BoardLayout, OfTwoBoardsThatMeetTheLowerPriorityGivesWay)
{
    BoardLayout layout;
    std::vector<Spot> spots{{.rect = Box(300, 1200, 300, 100), .priority = 0},
                            {.rect = Box(340, 1240, 300, 100), .priority = 2},
                            {.rect = Box(320, 1220, 300, 100), .priority = 0}};
    layout.Arrange(spots, {}, kScreen);
    EXPECT_EQ(spots[1].goal, Vec2(0));
    EXPECT_NE(spots[0].goal, Vec2(0));
    for (size_t i = 0; i < spots.size(); ++i) {
        for (size_t j = i + 1; j < spots.size(); ++j)
            EXPECT_FALSE(Meet(Placed(spots[i]), Placed(spots[j]))) << i << " meets " << j;
    }
}

TEST(BoardLayout, BoardsStayOutOfTheScreensBoardsAndOnTheScreen)
{
    BoardLayout layout;
    const Rect topBar = Box(0, 2000, 1080, 340);
    std::vector<Spot> spots{
        {.rect = Box(400, 2050, 300, 100)}, {.rect = Box(950, 800, 300, 100)}, {.rect = Box(-5000, 800, 300, 100)}};
    layout.Arrange(spots, std::span(&topBar, 1), kScreen);
    EXPECT_LE(Placed(spots[0]).max.y, topBar.min.y - kGap);
    EXPECT_EQ(spots[0].goal.x, 0);
    EXPECT_EQ(Placed(spots[1]).max.x, kScreen.max.x - BoardLayout::kEdge);
    // What its owner has put off the screen stays off it.
    EXPECT_EQ(spots[2].goal, Vec2(0));

    // The bands at the top and the bottom, where the phone draws its own, hold no board, even half off the screen.
    spots = {{.rect = Box(400, 2300, 300, 100)}, {.rect = Box(400, -50, 300, 100)}};
    layout.Arrange(spots, {}, kScreen);
    EXPECT_EQ(Placed(spots[0]).max.y, kScreen.max.y - BoardLayout::kTopBand);
    EXPECT_EQ(Placed(spots[1]).min.y, BoardLayout::kBottomBand);
}

TEST(BoardLayout, ABoardKeepsItsPlaceUntilAnotherIsClearlyBetter)
{
    BoardLayout layout;
    const Rect figure = Box(400, 1000, 200, 400);
    // It touches the figure; last frame it stood further left than it now needs to.
    const Vec2 before{-40, 0};
    std::vector<Spot> spots{{.rect = Box(250, 1200, 150, 100), .figure = figure, .lastGoal = before}};
    layout.Arrange(spots, {}, kScreen);
    EXPECT_EQ(spots[0].goal, before);

    spots[0].lastGoal = Vec2(0);
    layout.Arrange(spots, {}, kScreen);
    EXPECT_EQ(spots[0].goal, Vec2(-kGap, 0));

    // Once its old place is covered, it leaves it.
    const Rect newcomer = Box(150, 1150, 100, 200);
    spots[0].lastGoal = before;
    layout.Arrange(spots, std::span(&newcomer, 1), kScreen);
    EXPECT_FALSE(Meet(Placed(spots[0]), newcomer));
    EXPECT_FALSE(Meet(Placed(spots[0]), figure));
}

}  // namespace
}  // namespace Quillo
