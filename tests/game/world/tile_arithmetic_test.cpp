/*
 * Checks the number work behind tiles and purchases: world positions to tiles and back, a spend
 * that grows over time, and the saving of a 64-bit price as JSON. Most of it needs no runtime. The
 * tile size test has one for its log, and another makes its own.
 */
#include "engine/scene/runtime.h"
#include "game/world/currency/incremental_spend.h"
#include "game/world/tiles/conditions/unlock_condition_save.h"
#include "game/world/tiles/tilemap_config.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "support/runtime_test.h"

#include <gtest/gtest.h>

namespace Quillo {
namespace {

using namespace TilemapUtilities;

// With tiles of 9 centred on the origin, tile 0 reaches from -4.5 to 4.5, and a half rounds away
// from zero. The centre of a tile is its index times 9: 20 / 9 rounds to 2, which gives 18, and
// -26 / 9 rounds to -3, which gives -27. Height is dropped.
TEST(TileCoordinates, ABorderBelongsToTheTileFurtherFromTheOrigin)
{
    const TilemapConfig grid{.tileSize = 9};
    EXPECT_EQ(WorldPosToTilePos({4.49f, 7, -4.49f}, &grid), Int2(0, 0));
    EXPECT_EQ(WorldPosToTilePos({4.5f, 0, -4.5f}, &grid), Int2(1, -1));
    EXPECT_EQ(WorldPosToTilePosCenter({20, 3, -26}, &grid), Vec3(18, 0, -27));
}

// Here the index is rounded down, as cutting off the fraction would put both -0.1 and 0.1 into
// tile 0. For 3.9 the tile is 1, and its centre is (1 + 0.5) * 2 = 3.
TEST(TileCoordinates, AGridWithACornerOnTheOriginHasNoDoubleTile)
{
    const TilemapConfig grid{.tileSize = 2, .centerOnWorldZero = false};
    EXPECT_EQ(WorldPosToTilePos({0, 0, -0.1f}, &grid), Int2(0, -1));
    EXPECT_EQ(WorldPosToTilePosCenter({3.9f, 0, -2}, &grid), Vec3(3, 0, -1));
}

class TileSize : public RuntimeTest {};

TEST_F(TileSize, ASizeThatIsNotAboveZeroIsOneAndAnError)
{
    for (const float size : {0.0f, -9.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const TilemapConfig grid{.tileSize = size};
        EXPECT_EQ(WorldPosToTilePos({2.4f, 0, -0.6f}, &grid), Int2(2, -1));
        EXPECT_EQ(TilePosToWorldPos({2, 3}, &grid), Vec3(2, 0, 3));
        // The two conversions log one error each. They must be taken here, since the fixture fails
        // a test that leaves errors in the log.
        EXPECT_EQ(TakeLog(Log::Level::Error).size(), 2u);
    }
}

TEST(IncrementalSpend, RampsUpToTheSmallerAmountInFourSeconds)
{
    // At 60 steps a second the ramp is 240 steps long, so 60 steps give 1000 * 60 / 240 = 250, and
    // 10 give 41.67, cut to 41. No steps at all already give 1, and the amount never passes the
    // smaller 1000.
    const std::pair<int, uint64_t> kSpendAfterSteps[] = {{0, 1},    {1, 4},     {3, 12},     {10, 41},
                                                         {60, 250}, {120, 500}, {239, 1000}, {999, 1000}};
    for (const auto& [steps, expected] : kSpendAfterSteps) {
        IncrementalSpend spend;
        spend.Init(1000, 5000, 1, 1.0f / 60);
        spend.AddStep(steps);
        EXPECT_EQ(spend.GetCurrentSpend(), expected) << steps;
    }
}

TEST(IncrementalSpend, StillRampsWhenBegunWhileTimeStandsStill)
{
    Runtime runtime;
    IncrementalSpend spend;
    // The frame time is 0, as in a paused game, and the ramp must still finish in 240 steps.
    spend.Init(1000, 1000, 1, 0);
    spend.AddStep(240);
    EXPECT_EQ(spend.GetCurrentSpend(), 1000u);
}

TEST(ConditionSave, KeepsAllSixtyFourBitsAndRefusesWhatDoesNotFit)
{
    PriceConditionSave written;
    written.savedType = ConditionClass::Price;
    written.nextCondition = NextCondition::OR;
    // This is 2^64 - 2, which a double can't hold exactly, so a reader that went through floating
    // point would change it.
    written.paid = ~0ull - 1;
    const std::string json = ToJson(written);
    const auto read = ConditionSaveFromJson(json);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(ToJson(*read), json);

    const std::pair<std::string, std::string> kDamage[] = {{"PriceConditionSave", "UnlockConditionSave"},
                                                           {"PriceCondition,", "Tile,"},
                                                           {"\"paid\":", "\"paid\":-"},
                                                           {"\"unlockType\":0", "\"unlockType\":3"},
                                                           {"}", ""}};
    // Damages a fresh copy of the text in one place at a time. The searched text must occur in it,
    // as replace throws when find has come back with nothing.
    for (const auto& [from, to] : kDamage)
        EXPECT_EQ(ConditionSaveFromJson(std::string(json).replace(json.find(from), from.size(), to)), nullptr) << to;
}

}  // namespace
}  // namespace Quillo
