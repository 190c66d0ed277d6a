#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"

namespace Quillo {

class Component;

/// A started routine. It deletes itself when it ends, and its owner stops it at the latest.
struct RoutineRun : Tracked {
    using Frame = std::coroutine_handle<Routine::promise_type>;

    ~RoutineRun();

    Component* owner = nullptr;
    std::vector<Frame> stack;  ///< The routine and those nested in it, innermost last.
    bool isExecuting = false;
    bool isStopped = false;
};

/// Resumes routines when their waits are over; until then they cost nothing. Private to the scene layer.
class RoutineScheduler : public System {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    /// Picks the waits that this frame ends, before anything of it has run: none ends in the frame it began in.
    void CollectDue();
    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    struct Waiting {
        Handle<RoutineRun> run;
        uint64_t ticket;  ///< Routines that are due together resume in the order in which they began to wait.
        double until;
    };

    static bool EndsLater(const Waiting& a, const Waiting& b) { return a.until > b.until; }

    void Resume(RoutineRun& run);
    static bool RunToNextWait(RoutineRun& run);
    void Park(RoutineRun& run, Wait wait);
    void CollectFrom(std::vector<Waiting>& heap, double now);

    std::vector<Waiting> m_forNextFrame;
    std::vector<Waiting> m_forEndOfFrame;
    std::vector<Waiting> m_forGameTime;  ///< A heap, soonest first.
    std::vector<Waiting> m_forRealTime;  ///< Likewise.
    std::vector<Waiting> m_due;
    uint64_t m_nextTicket = 0;
};

}  // namespace Quillo
