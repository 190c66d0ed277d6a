#pragma once

#include "engine/base/handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Quillo {

struct RoutineRun;

/// What a routine can wait for; made by NextFrame(), Seconds() and their kin.
struct Wait {
    enum class Kind : uint8_t { NextFrame, GameTime, RealTime, EndOfFrame };

    Kind kind;
    float seconds = 0;
};

constexpr Wait NextFrame() { return {Wait::Kind::NextFrame}; }
/// Game time; at least until the next frame.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A started routine. Harmless when empty and after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// From inside the routine itself, it ends at its next wait.
    void Stop();

private:
    friend class RoutineScheduler;

    Handle<RoutineRun> m_run;
};

/// Work spread over frames, as a coroutine that Component::StartRoutine() runs. It can `co_await` a Wait, another
/// Routine (which runs nested, and is stopped with it) or a RoutineHandle (until that one has ended).
///
/// A routine takes its arguments by value, is never a capturing lambda, and keeps only Handles across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait what);
        std::suspend_always await_transform(Routine routine);
        std::suspend_always await_transform(RoutineHandle other);

        Wait wait = NextFrame();
        std::coroutine_handle<promise_type> nested;  ///< Handed to the scheduler at the next suspension.
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

/// Asks now and then once a frame, and ends when the answer is yes.
Routine Until(std::function<bool()> condition);

}  // namespace Quillo
