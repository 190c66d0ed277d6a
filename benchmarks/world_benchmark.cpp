#include "content/worlds/world_map.h"
#include "driver/core/driver.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/game_manager.h"
#include "game/world/warehouse/warehouse_behaviour.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace Quillo {
namespace {

/// Long enough for the camera to settle behind the player and for the tiles round him to have grown.
constexpr double kSettleTime = 1.5;

/// The game with every tile of one world open, as a player who has finished it finds it.
void OpenWholeWorld(Drive::Driver& driver, int world)
{
    driver.Do(fmt::format(R"(options --unlock {0} --save {{"currentWorldIndex":{0}}})", world));
}

double TotalSeconds(std::vector<float>& stepTimes)
{
    return std::accumulate(stepTimes.begin(), stepTimes.end(), 0.0) / 1000;
}

/// From the launch to the first frame in which the world is revealed, counting the work of the launch and of each
/// frame, and not the fixed time of the fades and the loading bar between them.
void WorldStart(benchmark::State& state)
{
    const int world = int(state.range(0));
    for (auto _ : state) {
        Drive::Driver driver;
        OpenWholeWorld(driver, world);
        Drive::Phone& phone = driver.GetPhone();
        const auto launchStart = std::chrono::steady_clock::now();
        phone.Launch();
        const std::chrono::duration<double> launch = std::chrono::steady_clock::now() - launchStart;
        phone.m_stepTimes.clear();
        driver.Do("start");
        state.SetIterationTime(launch.count() + TotalSeconds(phone.m_stepTimes));
        driver.Do("quit");
    }
}

/// The view from every tile of a whole world, one frame each: the most draw calls and triangles of any of them, of
/// all passes, shadows and interface included.
void WorldViews(benchmark::State& state)
{
    const int world = int(state.range(0));
    Drive::Driver driver;
    OpenWholeWorld(driver, world);
    driver.Do("start");
    Drive::Phone& phone = driver.GetPhone();
    DrawStats most;
    Int2 busiest{};
    for (auto _ : state) {
        for (const Content::MapTile& tile : Content::WorldMaps()[size_t(world)].tiles) {
            state.PauseTiming();
            GameManager::Player()->Movement().Teleport(tile.position, false);
            phone.Wait(kSettleTime);
            state.ResumeTiming();
            const DrawStats stats = phone.Draw();
            if (stats.drawCalls > most.drawCalls)
                busiest = tile.position;
            most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
            most.triangles = std::max(most.triangles, stats.triangles);
        }
    }
    state.counters["mostDrawCalls"] = most.drawCalls;
    state.counters["mostTriangles"] = most.triangles;
    state.counters["busiestX"] = busiest.x;
    state.counters["busiestY"] = busiest.y;
    driver.Do("quit");
}

/// A step of the game round the player with a whole world open and every warehouse's workers hired and about their
/// work: the median of the steps timed, in milliseconds.
void WorldStepWithEveryWorker(benchmark::State& state)
{
    const int world = int(state.range(0));
    Drive::Driver driver;
    OpenWholeWorld(driver, world);
    driver.Do("start");
    int workers = 0;
    for (WarehouseBehaviour* warehouse : FindAllInScene<WarehouseBehaviour>()) {
        while (warehouse->CanAddWorker())
            warehouse->AddWorker(1);
        workers += warehouse->currentWorkerAmount();
    }
    Drive::Phone& phone = driver.GetPhone();
    phone.Wait(kSettleTime);
    phone.m_stepTimes.clear();
    for (auto _ : state)
        phone.Step(1);
    std::vector<float> steps = phone.m_stepTimes;
    std::ranges::nth_element(steps, steps.begin() + ptrdiff_t(steps.size() / 2));
    state.counters["medianStepMs"] = steps.empty() ? 0 : steps[steps.size() / 2];
    state.counters["workers"] = workers;
    driver.Do("quit");
}

BENCHMARK(WorldStart)->DenseRange(0, 1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldStepWithEveryWorker)->DenseRange(0, 1)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldViews)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
