/*
 * Times frames of scenes with very many objects: turning components, running tweens, and things
 * that have nothing to do. Each benchmark fills a runtime and hands it to TimeSteadyFrames, which
 * does the warm-up, the counting and the timing.
 */
#include "allocation_counter.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr int kMany = 10'000;
constexpr float kLongSleep = 1e9f;  ///< Seconds.

class Spinner : public Component {
    void OnUpdate() override { GetTransform().Rotate({0, 90 * Time::Delta(), 0}); }
};

class Sleeper : public Component {
    void OnStart() override { StartRoutine(SleepCR()); }
    // The sleep is far longer than any run, so the routine stays waiting and the cost of resuming
    // it never shows.
    static Routine SleepCR() { co_await Seconds(kLongSleep); }
};

void TimeSteadyFrames(benchmark::State& state, Runtime& runtime)
{
    constexpr double kFrameTime = 1.0 / 60;
    // Ten frames first, so that one-time work, such as each Sleeper starting its routine, is over
    // before the count begins.
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        runtime.Step(kFrameTime);
    const AllocationCounter allocations(state);
    for (auto _ : state)
        runtime.Step(kFrameTime);
}

void TenThousandTurningComponents(benchmark::State& state)
{
    Runtime runtime;
    for (int i = 0; i < kMany; ++i)
        Object::Create("Spinner").Add<Spinner>();
    TimeSteadyFrames(state, runtime);
}

void TenThousandTweens(benchmark::State& state)
{
    Runtime runtime;
    // Endless loops keep all ten thousand tweens running, however many frames the benchmark takes.
    for (int i = 0; i < kMany; ++i)
        Tweens::LocalMove(&Object::Create("Mover"), kUp, 1).SetLoops(kForever, Loop::Yoyo);
    TimeSteadyFrames(state, runtime);
}

void InactiveObjectsAndWaitingRoutines(benchmark::State& state)
{
    Runtime runtime;
    Object& shelf = Object::Create("Shelf");
    for (int i = 0; i < 10 * kMany; ++i)
        shelf.AddChild("Spinner").Add<Spinner>();
    // Switching off the parent takes its 100,000 spinners out of play at once, which leaves just
    // the sleepers active.
    shelf.SetActive(false);
    for (int i = 0; i < kMany; ++i)
        Object::Create("Sleeper").Add<Sleeper>();
    TimeSteadyFrames(state, runtime);
}

BENCHMARK(TenThousandTurningComponents)->Unit(benchmark::kMillisecond);
BENCHMARK(TenThousandTweens)->Unit(benchmark::kMillisecond);
BENCHMARK(InactiveObjectsAndWaitingRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
