/*
 * Replaces the global allocation operators with ones that count each successful allocation on the
 * calling thread, then reports the difference between two readings of that count as a benchmark
 * counter.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// One count for each thread, so allocations that measured code makes on other threads are not in
// the figure.
thread_local int64_t g_allocations = 0;

void* Counted(void* memory)
{
    if (!memory)
        throw std::bad_alloc();
    ++g_allocations;
    return memory;
}

}  // namespace

// The array and non-throwing forms call these.
void* operator new(size_t size) { return Counted(std::malloc(size)); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

void* operator new(size_t size, std::align_val_t alignment)
{
    return Counted(std::aligned_alloc(size_t(alignment), size));
}
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }

namespace Quillo {

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_countAtStart(g_allocations) {}

AllocationCounter::~AllocationCounter()
{
    const auto count = double(g_allocations - m_countAtStart);
    // kAvgIterations divides by the iterations: 600 allocations in 300 iterations show as 2.
    m_state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace Quillo
