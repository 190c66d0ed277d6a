#pragma once

#include <cstdint>

namespace Quillo {

/// How much one transfer may move: 1 at first, and more with every step until the last moves everything. At one step
/// a frame, the ramp takes four times its target time at any frame rate.
class IncrementalSpend {
public:
    /// Ramps up to the smaller of the two amounts. Times are seconds.
    void Init(uint64_t fromAmount, uint64_t targetAmount, float targetTime, float targetDeltaTime);
    void AddStep(int amount);
    uint64_t GetCurrentSpend() const { return m_currentSpending; }

private:
    uint64_t m_fromAmount = 1;
    uint64_t m_currentSpending = 1;
    int m_step = 0;
    int m_totalStep = 0;
};

}  // namespace Quillo
