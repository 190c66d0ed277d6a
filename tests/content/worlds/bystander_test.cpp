#include "content/worlds/world_test.h"
#include "game/core/save/saved_datas.h"

namespace Quillo {
namespace {

constexpr Vec3 kGuard{9, 0, 2};  ///< On the tile east of the spawn.
constexpr Vec3 kNear = kGuard + Vec3(0, 0, -2);
constexpr Vec3 kFar{0, 0, -3};

/// The guard of the way to the next city, and a man by his wreck on the same tile.
class BystanderTest : public WorldTest {
protected:
    void SetUp() override
    {
        StartIn("tile 1 0\n unlock free\n grayhat at 0 2\n crying at 3 -3\n",
                R"(--save {"haveCompleteTutorial":true})");
    }

    void WalkTo(Vec3 point)
    {
        Do(fmt::format("walk {} {}", point.x, point.z));
        RunFor(1);
    }
    void ExpectShown(std::string_view line, bool shown)
    {
        Do(fmt::format(R"(expect screen /texts {} "{}")", shown ? "contains" : "lacks", line));
    }
};

TEST_F(BystanderTest, TheGuardOfThePassageSpeaksUpWhileThePlayerIsNearAndLetsHimByOnceTheCityIsHis)
{
    // Nobody says anything before the player comes near, not even an empty bubble.
    ExpectShown("...", false);
    ExpectShown("Come back after you earn it!", false);
    ExpectShown("I lost everything there..", false);

    WalkTo(kNear);
    ExpectShown("Come back after you earn it!", true);
    ExpectShown("I lost everything there..", false);
    WalkTo(kFar);
    ExpectShown("Come back after you earn it!", false);

    Datas().ChangeCityGangIndex(0, 0, GangIndexes::kPlayersGang);
    ASSERT_TRUE(Datas().IsCityClaimed(0, 0));
    WalkTo(kNear);
    ExpectShown("You can cross!", true);
}

TEST_F(BystanderTest, TheManByHisWreckTellsHisLoss)
{
    WalkTo(kGuard + Vec3(3, 0, -4.5f));
    ExpectShown("I lost everything there..", true);
    ExpectShown("Come back after you earn it!", false);
}

}  // namespace
}  // namespace Quillo
