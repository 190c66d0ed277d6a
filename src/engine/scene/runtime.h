#pragma once

#include "engine/base/handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Quillo {

/// Where systems take their turn in a frame, in this order. Component hooks run where the comments say.
enum class Phase {
    Input,
    // For each physics step: the physics hooks, then
    Simulation,
    Contacts,
    // The update hooks, then
    Navigation,
    // The routines, then
    Tweens,
    Animation,
    Constraints,
    // The late update hooks, then
    Cameras,
    Effects,
    Layout,
    Audio,
    // Drawing, the end-of-frame waits and destruction, then
    SceneChange,
};

/// One engine-wide service: the physics world, the tweens. The runtime makes it at its first use, keeps it until
/// every object is gone, and destroys the systems in the reverse order of their making.
class System : public Tracked {
public:
    virtual ~System() = default;
    virtual void Run(Phase /*phase*/) {}
};

/// One launch of the engine: its objects, systems, clocks and class-wide values. There is one at a time, and the
/// next begins as fresh as a new process. It needs no window, sound device or wall clock.
class Runtime {
public:
    explicit Runtime(uint64_t seed = 1);
    /// Destroys every object, with its hooks.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();

    /// Runs one frame, `realSeconds` after the last. `draw` is called at the point where the frame is complete.
    void Step(double realSeconds, const std::function<void()>& draw = {});
    /// Lets real time pass with no frame: in the background, or behind a video.
    void Sleep(double realSeconds);

    /// Calls the pause hooks, if that is a change.
    void SetPaused(bool paused);
    /// Calls the quit hooks, once.
    void Quit();

    size_t ObjectCount() const;

    template <std::derived_from<System> T>
    friend T& GetSystem();

private:
    void RunPhase(Phase phase);
    void RunPhysicsSteps();

    std::vector<std::unique_ptr<System>> m_systems;
    bool m_isPaused = false;
    bool m_hasQuit = false;
};

template <std::derived_from<System> T>
T& GetSystem()
{
    static Handle<T> system;
    if (!system) [[unlikely]] {
        Runtime& runtime = Runtime::Current();
        auto made = std::make_unique<T>();
        system = made.get();
        runtime.m_systems.push_back(std::move(made));
    }
    return *system;
}

/// For a system about to call into components: runs the start hooks that are still due.
void RunPendingStarts();

void LogAbandoned(const std::exception& failure);

/// Calls into game code from a system. A CheckFailure abandons only that call, and is logged.
template <class Function>
void Guarded(Function&& function)
{
    try {
        function();
    } catch (const std::logic_error& failure) {
        LogAbandoned(failure);
    }
}

}  // namespace Quillo
