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
/// Long enough for a whole world's crowd of passers-by and its gangs to have arrived.
constexpr double kCrowdArrival = 75;

/// The game with every tile of one world open, as a player who has finished it finds it.
void OpenWholeWorld(Drive::Driver& driver, int world)
{
    driver.Do(fmt::format(R"(options --unlock {0} --save {{"currentWorldIndex":{0}}})", world));
}

/// A whole world open and played until its crowd of passers-by and its gangs have all arrived.
Drive::Phone& PlayBusyWorld(Drive::Driver& driver, int world)
{
    OpenWholeWorld(driver, world);
    driver.Do("start");
    driver.GetPhone().Wait(kCrowdArrival);
    return driver.GetPhone();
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

/// The share `quantile` of the way up the sorted times.
float Quantile(std::vector<float> times, double quantile)
{
    std::ranges::sort(times);
    return times.empty() ? 0 : times[size_t(quantile * double(times.size() - 1))];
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
    state.counters["medianStepMs"] = Quantile(phone.m_stepTimes, 0.5);
    state.counters["workers"] = workers;
    driver.Do("quit");
}

/// A step of a whole world once its crowd of passers-by and its gangs have all arrived, the player standing at the
/// spawn point: the median and the slowest hundredth of the steps, in milliseconds.
void WorldCrowdStep(benchmark::State& state)
{
    constexpr double kMeasured = 20;
    Drive::Driver driver;
    Drive::Phone& phone = PlayBusyWorld(driver, int(state.range(0)));
    std::vector<float> steps;
    for (auto _ : state) {
        phone.m_stepTimes.clear();
        phone.Wait(kMeasured);
        steps.insert(steps.end(), phone.m_stepTimes.begin(), phone.m_stepTimes.end());
        state.SetIterationTime(TotalSeconds(phone.m_stepTimes));
    }
    state.counters["medianMs"] = Quantile(steps, 0.5);
    state.counters["p99Ms"] = Quantile(steps, 0.99);
    const Drive::Json places = driver.Do("world")["places"];
    state.counters["people"] =
        double(std::ranges::count_if(places, [](const Drive::Json& place) { return place["kind"] == "fighter"; }));
    driver.Do("quit");
}

/// Frames simulated and drawn one after another at the window's size, once the crowd and the gangs of a whole world
/// have arrived: how many a second, each finished by reading its picture back. With Mesa's software renderer this is
/// the figure for a phone without a fast graphics chip. The processor time is that of all threads, the renderer's
/// among them.
void WorldFrames(benchmark::State& state)
{
    Drive::Driver driver;
    Drive::Phone& phone = PlayBusyWorld(driver, int(state.range(0)));
    phone.Draw();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        phone.Step(1);
        phone.Draw();
        benchmark::DoNotOptimize(phone.Host().GetRenderer().ReadPicture());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["framesPerSecond"] = double(state.iterations()) / elapsed.count();
    driver.Do("quit");
}

BENCHMARK(WorldStart)->DenseRange(0, 1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldStepWithEveryWorker)->DenseRange(0, 1)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldViews)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldCrowdStep)->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldFrames)
    ->DenseRange(0, 1)
    ->Iterations(300)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
