#pragma once

#include <cstdint>

namespace Quillo {

class Clock {
public:
    virtual ~Clock() = default;

    /// Whole seconds since 1970-01-01 UTC. The player can set this clock, also backwards.
    virtual int64_t UtcSeconds() const = 0;

    /// Seconds since some fixed moment. Never goes back, and counts on while the device sleeps.
    virtual double SteadySeconds() const = 0;
};

}  // namespace Quillo
