#pragma once

#include "engine/base/color.h"

#include <vector>

namespace Quillo {

class Data;

/// A smooth function through authored points that never overshoots them, and is flat beyond its ends.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Zero everywhere.
    Curve() = default;
    /// Keys in rising time. Two keys make a straight line.
    Curve(std::initializer_list<Key> keys) : m_keys(keys) {}
    explicit Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}

    float Evaluate(float time) const;
    bool IsEmpty() const { return m_keys.empty(); }

private:
    float SlopeAt(size_t key) const;

    std::vector<Key> m_keys;
};

/// [[time, value], ...]
void FromData(const Data& data, Curve& curve);

/// Colours blended along 0..1. White without stops.
struct Gradient {
    struct Stop {
        float time;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Stop> stops;  ///< In rising time.
};

}  // namespace Quillo
