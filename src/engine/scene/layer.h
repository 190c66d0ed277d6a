#pragma once

#include <cstdint>
#include <initializer_list>

namespace Quillo {

/// 0..31. The game gives the layers their names; objects begin on layer 0.
using Layer = int;

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }

    static constexpr LayerMask Of(std::initializer_list<Layer> layers)
    {
        LayerMask mask;
        for (const Layer layer : layers)
            mask.bits |= 1u << (layer & 31);
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (bits >> (layer & 31) & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Quillo
