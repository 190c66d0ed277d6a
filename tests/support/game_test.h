#pragma once

#include "driver/core/driver.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"

#include <gtest/gtest.h>

namespace Quillo {

/// The real game under the driver, for the tests in content/ that must reach inside it. An error in the log fails
/// the next command, unless `expect-error` has announced it.
///
///     Start(R"(--save {"currentWorldIndex":1})");
///     Do("wait 2");
///     EXPECT_EQ(Datas().currentWorldIndex(), 1);
class GameTest : public testing::Test, public Tracked {
protected:
    /// Launches with the driver's options, and waits until the world is revealed.
    void Start(std::string_view options = {})
    {
        Do(fmt::format("options --strict {}", options));
        Do("start");
        m_started = true;
    }

    /// Starts, or quits and launches again on the same data folder, with these options for the new launch.
    void Restart(std::string_view options = {})
    {
        if (!m_started)
            return Start(options);
        Do(fmt::format("options --strict {}", options));
        Do("relaunch");
        Do("start");
    }

    void TearDown() override
    {
        if (GetPhone().IsRunning())
            Do("quit");
    }

    /// Throws if the command fails.
    Drive::Json Do(std::string_view command) { return m_driver.Do(command); }
    void Frames(int count) { GetPhone().Step(count); }
    void RunFor(double seconds) { GetPhone().Wait(seconds); }

    Drive::Phone& GetPhone() { return m_driver.GetPhone(); }
    TwinPlatform& Twins() { return GetPhone().Twins(); }
    static GameDatas& Datas() { return ApplicationManager::Datas(); }
    static GameConfig& Config() { return ApplicationManager::Config(); }

    Drive::Driver m_driver;
    bool m_started = false;
};

}  // namespace Quillo
