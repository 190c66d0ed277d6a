/*
 * Runs the engine from launch to shutdown. Step() takes one frame from the clock to destruction,
 * alternating between phases, which go to every system, and the hooks and routines of components.
 * Systems join m_systems when GetSystem() first asks for them, and that order is also their order
 * within a phase.
 */
#include "engine/scene/runtime.h"

#include "engine/base/class_wide.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_tree.h"

namespace Quillo {
namespace {

Runtime* g_current = nullptr;

}  // namespace

Runtime::Runtime(uint64_t seed)
{
    Check(!g_current, "there is one runtime at a time");
    g_current = this;
    Random() = RandomGenerator(seed);
    // Made first so that they go last: every other system may use them on its way out.
    GetSystem<FrameClock>();
    GetSystem<SceneTree>();
    GetSystem<HookLists>();
    GetSystem<RoutineScheduler>();
}

Runtime::~Runtime()
{
    // The objects go while all systems still exist, because their hooks may call any of them.
    GetSystem<SceneTree>().DestroyRoots(SceneTree::Roots::All);
    Resettable::ResetAll();
    while (!m_systems.empty()) {
        // The system leaves the list before its destructor runs. If that destructor causes another
        // system to be made, the loop takes the new one too.
        const std::unique_ptr<System> newest = std::move(m_systems.back());
        m_systems.pop_back();
    }
    g_current = nullptr;
}

Runtime& Runtime::Current()
{
    Check(g_current, "no runtime is running");
    return *g_current;
}

void Runtime::Step(double realSeconds, const std::function<void()>& draw)
{
    auto& hooks = GetSystem<HookLists>();
    auto& routines = GetSystem<RoutineScheduler>();

    GetSystem<FrameClock>().BeginFrame(realSeconds);
    routines.CollectDue();
    RunPhase(Phase::Input);
    RunPhysicsSteps();
    hooks.RunUpdates();
    RunPhase(Phase::Navigation);
    routines.ResumeDue();
    for (const Phase phase : {Phase::Tweens, Phase::Animation, Phase::Constraints})
        RunPhase(phase);
    hooks.RunLateUpdates();
    for (const Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Audio})
        RunPhase(phase);
    if (draw)
        draw();
    // Before the destruction, so that what these routines destroy still goes in this frame.
    routines.ResumeAtEndOfFrame();
    GetSystem<SceneTree>().DestroyDoomed();
    RunPhase(Phase::SceneChange);
}

void Runtime::Sleep(double realSeconds) { GetSystem<FrameClock>().real += realSeconds; }

void Runtime::SetPaused(bool paused)
{
    // The flag changes before the hooks run, so a hook that asks for the same state again does not
    // start a second broadcast.
    if (std::exchange(m_isPaused, paused) != paused)
        GetSystem<SceneTree>().BroadcastPause(paused);
}

void Runtime::Quit()
{
    if (!std::exchange(m_hasQuit, true))
        GetSystem<SceneTree>().BroadcastQuit();
}

size_t Runtime::ObjectCount() const { return GetSystem<SceneTree>().objectCount; }

void Runtime::RunPhase(Phase phase)
{
    // By index, since a system may cause another to be made.
    for (size_t i = 0; i < m_systems.size(); ++i)
        Guarded([&] { m_systems[i]->Run(phase); });
}

void Runtime::RunPhysicsSteps()
{
    // Outside the loop as well, since a frame may take no physics step and the start hooks are due
    // all the same.
    RunPendingStarts();
    while (GetSystem<FrameClock>().TakePhysicsStep()) {
        GetSystem<HookLists>().RunPhysicsSteps();
        RunPhase(Phase::Simulation);
        // What the hooks or the simulation have just created is started before contacts are
        // reported to it.
        RunPendingStarts();
        RunPhase(Phase::Contacts);
    }
}

void RunPendingStarts() { GetSystem<HookLists>().RunStarts(); }

void LogAbandoned(const std::exception& failure) { Log::Error("{}", failure.what()); }

}  // namespace Quillo
