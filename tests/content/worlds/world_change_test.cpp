#include "game/core/app/game_manager.h"
#include "game/ui/fades/fade_manager.h"
#include "game/world/tiles/tilemap.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

class WorldChange : public GameTest {
protected:
    static GameManager& Manager() { return *GameManager::Instance(); }

    /// The names of the sounds begun since the last call, but for the steps of the passers-by.
    std::vector<std::string> SoundsBegun()
    {
        const Drive::Json events = Do("events");
        auto sounds = events["sounds"].get<std::vector<std::string>>();
        std::erase(sounds, "Footstep");
        return sounds;
    }
};

TEST_F(WorldChange, AWorldOutOfRangeIsTheFirstAndASecondCallWaitsForTheFirstChange)
{
    Start(R"(--unlock 0 --save {"currentWorldIndex":5})");
    EXPECT_EQ(Datas().currentWorldIndex(), 0);

    Manager().GoToWorld(7, true);
    RunFor(2);
    EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
    EXPECT_EQ(Datas().playerTilePosition(), GameManager::CurrentTilemap()->helicopterPoint);
    EXPECT_EQ(Do("world")["player"]["tile"], Drive::Json::parse("[-1,7]"));

    Manager().GoToWorld(1, false);
    RunFor(0.1);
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

TEST_F(WorldChange, AWorldLeftDuringTheChangeOfCityGetsNoThemeOfItsOwnAfterwards)
{
    Start();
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
