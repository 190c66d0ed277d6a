#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Quillo {

/// Reports the calls of `operator new` during its life, for each iteration, as the counter "allocations". Make it
/// just before the timed loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& m_state;
    int64_t m_countAtStart;
};

}  // namespace Quillo
