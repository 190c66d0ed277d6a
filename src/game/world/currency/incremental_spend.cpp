/*
 * Works out how much a transfer may move by cutting the whole amount into shares, fewer of them
 * the further the ramp has come.
 */
#include "game/world/currency/incremental_spend.h"

#include "engine/base/saturate.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace Quillo {

void IncrementalSpend::Init(uint64_t fromAmount, uint64_t targetAmount, float targetTime, float targetDeltaTime)
{
    const float frameTime = targetDeltaTime > 0 ? targetDeltaTime : Time::FixedStep();
    m_fromAmount = std::max<uint64_t>(std::min(fromAmount, targetAmount), 1);
    m_currentSpending = 1;
    m_step = 0;
    m_totalStep = std::max(RoundToInt(targetTime * 4 * (1 / frameTime)), 1);
}

void IncrementalSpend::AddStep(int amount)
{
    // Before Init the total is 0, so this returns at once. Past it m_step is at least 1, which
    // keeps the division below from dividing by zero.
    if (amount <= 0 || m_step >= m_totalStep)
        return;
    m_step += std::min(amount, m_totalStep - m_step);
    const auto shares = SaturatingCast<uint64_t>(1 / (float(m_step) / float(m_totalStep)));
    m_currentSpending = std::max<uint64_t>(m_fromAmount / shares, 1);
}

}  // namespace Quillo
