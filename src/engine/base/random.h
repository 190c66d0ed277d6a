#pragma once

#include "engine/base/containers.h"
#include "engine/base/math.h"

#include <cstdint>

namespace Quillo {

/// A small seeded generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : m_state(seed) {}

    uint64_t Next();

    /// In 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// The upper end excluded; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();

    /// An empty list is a checked failure.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return At(list, Range(0, int(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int i = int(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t m_state;
};

/// The generator of the simulation, seeded by the Runtime: `Random().Range(0, 6)`. What only happens when a frame
/// is drawn or heard must use a generator of its own.
RandomGenerator& Random();

}  // namespace Quillo
