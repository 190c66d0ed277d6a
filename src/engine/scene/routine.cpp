/*
 * Each `co_await` only notes in the promise what the frame waits for and suspends; the scheduler
 * reads the note once control is back with it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace Quillo {

bool RoutineHandle::IsRunning() const { return m_run && !m_run->isStopped; }

void RoutineHandle::Stop()
{
    if (!m_run)
        return;
    m_run->isStopped = true;
    // An executing run is still on the call stack, so the flag alone is set and the scheduler
    // deletes it after the suspension.
    if (!m_run->isExecuting)
        delete m_run.Get();
}

std::suspend_always Routine::promise_type::await_transform(Wait what)
{
    wait = what;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine)
{
    nested = std::exchange(routine.m_frame, {});
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other)
{
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::~Routine()
{
    if (m_frame)
        m_frame.destroy();
}

Routine Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

}  // namespace Quillo
