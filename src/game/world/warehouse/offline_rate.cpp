/*
 * Turns the robbery and walking times of a set of stations into one average income per minute.
 */
#include "game/world/warehouse/offline_rate.h"

#include "engine/base/saturate.h"

namespace Quillo {

uint64_t OfflineRatePerMinute(std::span<const StationCycle> stations, float tileSize, float speed)
{
    if (stations.empty() || speed <= 0)
        return 0;
    float cycles = 0;
    uint64_t rewards = 0;
    for (const StationCycle& station : stations) {
        cycles += station.fullTime + tileSize * float(station.distance) / speed * 2;
        rewards = SaturatingAdd(rewards, station.reward);
    }
    const auto count = float(stations.size());
    if (!(cycles > 0))
        return 0;
    const uint64_t averageReward = rewards / stations.size();
    // Cycles of 10 and 20 seconds with rewards 100 and 50 average 15 seconds and 75, so 4 × 75 =
    // 300.
    return SaturatingCast<uint64_t>(1 / (cycles / count) * 60 * float(averageReward));
}

}  // namespace Quillo
