/*
 * Drives started routines from wait to wait. Start() runs a new one at once up to its first wait,
 * Park() files it by the kind of that wait, and in a later frame CollectDue() and ResumeDue()
 * bring it back. The lists hold handles, so a run that was deleted while it waited is skipped.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Quillo {

RoutineRun::~RoutineRun()
{
    Expire();
    for (; !stack.empty(); stack.pop_back())
        stack.back().destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    auto* run = new RoutineRun;
    run->owner = &owner;
    run->stack.push_back(std::exchange(routine.m_frame, {}));

    RoutineHandle handle;
    handle.m_run = run;
    // Ended routines are swept out only when the vector is full, so most starts skip the search.
    if (owner.m_routines.size() == owner.m_routines.capacity())
        std::erase_if(owner.m_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    owner.m_routines.push_back(handle);

    Resume(*run);
    return handle;
}

void RoutineScheduler::CollectDue()
{
    // m_due is empty here, so the swap also leaves an empty list for the waits that begin during
    // this frame.
    m_due.swap(m_forNextFrame);
    const size_t inOrder = m_due.size();
    CollectFrom(m_forGameTime, Time::Now());
    CollectFrom(m_forRealTime, Time::Real());
    // Next-frame waits were filed in ticket order already; only timed ones that joined them can
    // break it.
    if (m_due.size() > inOrder)
        std::ranges::sort(m_due, {}, &Waiting::ticket);
}

void RoutineScheduler::ResumeDue()
{
    for (const Waiting& waiting : m_due) {
        if (waiting.run)
            Resume(*waiting.run);
    }
    m_due.clear();
}

void RoutineScheduler::ResumeAtEndOfFrame()
{
    // A routine that waits for the end of the frame again lands in the emptied list, and so
    // resumes a frame later.
    m_due.swap(m_forEndOfFrame);
    ResumeDue();
}

void RoutineScheduler::Resume(RoutineRun& run)
{
    // Deletes the run when it ends, is stopped or throws; only a parked run is released. It stands
    // outside the `try` so that the handler can still read the owner.
    std::unique_ptr<RoutineRun> unlessParked(&run);
    try {
        if (RunToNextWait(run))
            Park(*unlessParked.release(), run.stack.back().promise().wait);
    } catch (const std::logic_error& failure) {
        run.owner->LogFailure(failure);
    }
}

bool RoutineScheduler::RunToNextWait(RoutineRun& run)
{
    run.isExecuting = true;
    while (!run.stack.empty() && !run.isStopped) {
        const RoutineRun::Frame frame = run.stack.back();
        frame.resume();
        Routine::promise_type& promise = frame.promise();
        // The routines that await the failed one never see the exception: their frames are
        // destroyed along with the run.
        if (promise.failure)
            std::rethrow_exception(promise.failure);

        if (frame.done()) {
            // The loop goes on with the awaiting routine in the same call, so the end of a nested
            // one costs no extra frame.
            run.stack.pop_back();
            frame.destroy();
        } else if (promise.nested) {
            run.stack.push_back(std::exchange(promise.nested, {}));
        } else {
            break;
        }
    }
    run.isExecuting = false;
    return !run.stack.empty() && !run.isStopped;
}

void RoutineScheduler::Park(RoutineRun& run, Wait wait)
{
    const auto parkUntil = [&](std::vector<Waiting>& heap, double now) {
        // At time 10, a wait of 2.5 ends at 12.5, and one of -1 counts as 0 and ends at 10.
        heap.push_back({run, m_nextTicket++, now + (wait.seconds > 0 ? wait.seconds : 0)});
        std::ranges::push_heap(heap, EndsLater);
    };
    switch (wait.kind) {
    case Wait::Kind::NextFrame: m_forNextFrame.push_back({run, m_nextTicket++, 0}); break;
    case Wait::Kind::EndOfFrame: m_forEndOfFrame.push_back({run, m_nextTicket++, 0}); break;
    case Wait::Kind::GameTime: parkUntil(m_forGameTime, Time::Now()); break;
    case Wait::Kind::RealTime: parkUntil(m_forRealTime, Time::Real()); break;
    }
}

void RoutineScheduler::CollectFrom(std::vector<Waiting>& heap, double now)
{
    for (; !heap.empty() && heap.front().until <= now + Time::kTolerance; heap.pop_back()) {
        m_due.push_back(heap.front());
        // Moves the soonest entry to the back, where the loop's pop_back() drops it.
        std::ranges::pop_heap(heap, EndsLater);
    }
}

}  // namespace Quillo
