#include "game/activities/fights/boss/beat_boss_step.h"
#include "game/activities/fights/boss/enemy_waves_step.h"
#include "game/activities/interactions/city_boss_interact_behavior.h"
#include "game/ui/arrows/indicator_arrow_3d.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Quillo {
namespace {

TEST(BossFormation, AHalfCircleSpreadsItsFightersEvenlyToTheRightOfTheWayAndLeavesItsEndsFree)
{
    // From A = origin to B = (4, 0, 0) the right-hand side is -z; five fighters stand at pi/6 .. 5 pi/6.
    const Vec3 a{0, 0, 0};
    const Vec3 b{4, 0, 0};
    for (int i = 1; i <= 5; ++i) {
        const float angle = float(i) * std::numbers::pi_v<float> / 6;
        const Vec3 expected{2 + 2 * std::cos(angle), 0, -2 * std::sin(angle)};
        EXPECT_TRUE(IsNear(EnemySpawn::HalfCirclePoint(a, b, i, 5), expected)) << "fighter " << i;
    }
    // Both ends in one place: everybody stands there.
    EXPECT_TRUE(IsNear(EnemySpawn::HalfCirclePoint({3, 0, 3}, {3, 0, 3}, 1, 2), {3, 0, 3}));
}

TEST(BossFormation, ALineStandsAtGroundHeightWithTheLastOnItsEndAndNoneOnItsStart)
{
    const Vec3 a{0, 5, 0};
    const Vec3 b{8, 3, 4};
    const Vec3 expected[] = {{2, 0, 1}, {4, 0, 2}, {6, 0, 3}, {8, 0, 4}};
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(IsNear(EnemySpawn::LinePoint(a, b, i, 4), expected[i - 1])) << "fighter " << i;
}

TEST(BossDuel, ThePinnedPlayerTurnsAShareOfTheWayTowardsHisSideOfTheBoss)
{
    const Vec3 forward{0, 0, 1};
    EXPECT_TRUE(IsNear(*BeatBossStep::PinnedFacing(forward, {}, {0, 3, -2}), {0, 0, 0.4f}));
    EXPECT_TRUE(IsNear(*BeatBossStep::PinnedFacing(forward, {}, {5, 0, 0}), {0.3f, 0, 0.7f}));
    // Standing on the boss, or right above him, gives no side: he keeps his heading.
    EXPECT_FALSE(BeatBossStep::PinnedFacing(forward, {1, 0, 1}, {1, 2, 1}).has_value());
}

TEST(BossLooks, OnlyTheFourCitiesHaveAModel)
{
    const struct {
        int world, city, model;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 1, 3}, {2, 0, -1}, {0, 2, -1}, {-1, 1, -1}, {1, -1, -1}};
    for (const auto& each : cases)
        EXPECT_EQ(CityBossInteractBehavior::ModelIndexOf(each.world, each.city), each.model)
            << each.world << " " << each.city;
}

TEST(GuidanceArrow, TheBorderDecidesWhatCountsAsOnScreen)
{
    const Vec2 screen{1080, 2340};
    const struct {
        Vec3 point;
        float border;
        bool onScreen;
    } cases[] = {
        {{540, 300, 10}, IndicatorArrow3D::kTutorialBorder, true},  // 300 px over the bottom: inside 250,
        {{540, 300, 10}, IndicatorArrow3D::kBorder, false},         // but not inside 400.
        {{540, 1200, 10}, IndicatorArrow3D::kBorder, true},
        {{150, 1200, 10}, IndicatorArrow3D::kBorder, false},  // Half the border at the sides.
        {{210, 1200, 10}, IndicatorArrow3D::kBorder, true},
        {{540, 2000, 10}, IndicatorArrow3D::kBorder, false},
        {{540, 1200, -10}, IndicatorArrow3D::kBorder, false},  // Behind the camera.
    };
    for (const auto& each : cases) {
        EXPECT_EQ(IndicatorArrow3D::IsOnScreen(each.point, screen, each.border), each.onScreen)
            << each.point.x << " " << each.point.y << " " << each.point.z << " border " << each.border;
    }
}

}  // namespace
}  // namespace Quillo
