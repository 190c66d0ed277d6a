#pragma once

#include <cstdint>
#include <span>

namespace Quillo {

/// One station that a worker robs, as the estimate of his takings sees it.
struct StationCycle {
    uint64_t reward = 0;  ///< What one robbery yields, cut to what the worker can carry.
    float fullTime = 0;   ///< Seconds that the robbery takes.
    int distance = 1;     ///< Tiles from the warehouse, at least 1.
};

/// What a worker brings in a minute on average over his stations: each cycle is the robbery and the walk there and
/// back at `speed` units a second. 0 without stations, speed or time.
uint64_t OfflineRatePerMinute(std::span<const StationCycle> stations, float tileSize, float speed);

}  // namespace Quillo
