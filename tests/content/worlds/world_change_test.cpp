/*
 * Runs the game through changes of world and checks what must survive them: the world index, the
 * player's place, the time away counted for a world that was left, the saved countdowns and the
 * music. Start launches the game with a save given as JSON, GoToWorld begins a change, and RunFor
 * plays the seconds the change needs, because the new world is not in place when the call returns.
 * Time away comes from the away command, from the saved quit time or from moving the clock by
 * hand.
 */
#include "engine/scene/time.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"
#include "game/ui/fades/fade_manager.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/world_offline_earning_manager.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

class WorldChange : public GameTest {
protected:
    // Dereferences the instance unchecked, so each test calls Start before it.
    static GameManager& Manager() { return *GameManager::Instance(); }

    /// The names of the sounds begun since the last call, but for those of the street: steps, blows and shots.
    std::vector<std::string> SoundsBegun()
    {
        const Drive::Json events = Do("events");
        auto sounds = events["sounds"].get<std::vector<std::string>>();
        std::erase_if(sounds, [](const std::string& sound) {
            return sound == "Footstep" || sound == "Punch" || sound == "Pistol";
        });
        return sounds;
    }
};

TEST_F(WorldChange, AWorldOutOfRangeIsTheFirstAndASecondCallWaitsForTheFirstChange)
{
    Start(R"(--unlock 0 --save {"currentWorldIndex":5})");
    EXPECT_EQ(Datas().currentWorldIndex(), 0);

    // Index 7 ends in the first world too. With true the player stands at the helicopter point,
    // with false, as further down, at the spawn point.
    Manager().GoToWorld(7, true);
    RunFor(2);
    EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
    EXPECT_EQ(Datas().playerTilePosition(), GameManager::CurrentTilemap()->helicopterPoint);
    EXPECT_EQ(Do("world")["player"]["tile"], Drive::Json::parse("[-1,7]"));

    Manager().GoToWorld(1, false);
    RunFor(0.1);
    // This call comes 0.1 s into the change to world 1 and does not turn it aside: 3 s later world
    // 1 is the current one.
    Manager().GoToWorld(0, false);
    RunFor(3);
    Manager().GoToWorld(0, false);
    EXPECT_EQ(Datas().currentWorldIndex(), 1);
    EXPECT_EQ(Datas().playerTilePosition(), GameManager::CurrentTilemap()->spawnPoint);
    RunFor(3);
    EXPECT_EQ(Datas().currentWorldIndex(), 0);

    // A fade that takes the cover over never reports, and the change goes on without it.
    Manager().GoToWorld(1, false);
    RunFor(0.1);
    FadeManager::FadeOut(0.1f);
    RunFor(3);
    EXPECT_EQ(Manager().CurrentLevelIndex(), 1);
}

TEST_F(WorldChange, AWorldLeftIsAwaySinceItWasLeftAndNeverLessThanNothing)
{
    using namespace std::chrono_literals;
    using WorldOfflineEarningManager::GetOfflineLearningForWorld;
    Start(R"(--unlock 0 --save {"currentWorldIndex":0})");
    Do("away 600");
    const auto sinceQuit = std::chrono::seconds(*ApplicationManager::timeSinceLastAppQuit);
    EXPECT_GT(sinceQuit, 500s);

    Manager().GoToWorld(1, false);
    RunFor(3);
    ASSERT_EQ(Manager().CurrentLevelIndex(), 1);
    // World 0 was left about 3 s ago, so its own time of leaving counts. Worlds 1 and 4 have not
    // been left since the launch and fall back on the time since the last quit.
    EXPECT_LT(GetOfflineLearningForWorld(0), 10s);
    EXPECT_EQ(GetOfflineLearningForWorld(1), sinceQuit);
    EXPECT_EQ(GetOfflineLearningForWorld(4), sinceQuit);
    EXPECT_EQ(GetOfflineLearningForWorld(-1), 0s);

    TwinClock& clock = Twins().clock;
    clock.SetUtc(clock.UtcSeconds() + 600);
    EXPECT_GE(GetOfflineLearningForWorld(0), 600s);
    EXPECT_LT(GetOfflineLearningForWorld(0), 610s);
    // A clock put back an hour finds no time away at all, rather than a lifetime.
    clock.SetUtc(clock.UtcSeconds() - 3600);
    EXPECT_EQ(GetOfflineLearningForWorld(0), 0s);
}

TEST_F(WorldChange, EachSavedCountdownCountsTheTimeAwayOnceWhateverTheWorldLoads)
{
    // The wheel's wait and a giver's cooldown, saved 300 s before this launch.
    constexpr int kLaunch = 1767000000;
    Start(fmt::format(R"(--unlock 0 --utc {} --save {{"lastApplicationQuitTime":{},"canRoll":false,)"
                      R"("currentRollTimer":4000.5,"currentQuestGiverCooldowns":[3000,10,10,10]}})",
                      kLaunch, kLaunch - 300));
    struct Reading {
        double wheel, giver, now;
    };
    const auto read = [] {
        return Reading{Datas().currentRollTimer(), Datas().currentQuestGiverCooldowns[0], Time::Now()};
    };
    // Each countdown has run down by `away` and at most by the seconds played since `before`.
    const auto expectRunDown = [&](const Reading& before, double away, std::string_view after) {
        const Reading now = read();
        // The 0.05 s is slack for rounding. The upper bound catches time counted twice: 300 s
        // taken off again by a 4 s reload would far exceed the 4.05 allowed.
        const double played = now.now - before.now + 0.05;
        for (const auto& [name, was, is] :
             {std::tuple{"wheel", before.wheel, now.wheel}, std::tuple{"giver", before.giver, now.giver}}) {
            EXPECT_GE(was - is, away - 0.01) << name << " after " << after;
            EXPECT_LE(was - is, away + played) << name << " after " << after;
        }
        return now;
    };
    const auto reload = [&](int world) {
        Manager().GoToWorld(world, false);
        RunFor(4);
        // A failed ASSERT leaves only this lambda, so the test goes on with the next step.
        ASSERT_EQ(Manager().CurrentLevelIndex(), world);
    };

    // The wheel goes from 4000.5 to about 3700.5 and the giver from 3000 to about 2700, less the
    // seconds played since time zero.
    Reading last = expectRunDown({4000.5, 3000, 0}, 300, "the launch");
    reload(0);
    last = expectRunDown(last, 0, "a reload");
    Do("away 60");
    reload(0);
    last = expectRunDown(last, 60, "a resume");
    reload(0);
    last = expectRunDown(last, 0, "a reload after the resume");
    reload(1);
    reload(0);
    expectRunDown(last, 0, "a flight there and back");
}

TEST_F(WorldChange, AWorldLeftDuringTheChangeOfCityGetsNoThemeOfItsOwnAfterwards)
{
    Start();
    // Empties the list of the launch's sounds, which would otherwise stand before the jingle in
    // the comparison below.
    SoundsBegun();
    Manager().SwitchTheme(1);
    Manager().GoToWorld(1, false);
    RunFor(4);
    EXPECT_EQ(SoundsBegun(), (std::vector<std::string>{"NewCityJingle", "WorldTheme1_0"}));

    bool faded = false;
    Manager().FadeOutGameTheme({this, [&] { faded = true; }});
    RunFor(0.5);
    EXPECT_TRUE(faded);
}

}  // namespace
}  // namespace Quillo
