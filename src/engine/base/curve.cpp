/*
 * Looks up values over time in sorted keys: numbers along a smooth curve, colours along a straight
 * blend. Both lookups find the first key later than the given time, hold the end values outside
 * the range and otherwise mix the two neighbours. Loading a curve checks the order this search
 * depends on.
 */
#include "engine/base/curve.h"

#include "engine/base/data.h"

namespace Quillo {

float Curve::Evaluate(float time) const
{
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.end())
        return m_keys.empty() ? 0 : m_keys.back().value;
    if (next == m_keys.begin())
        return next->value;

    // At least two keys exist here, as SlopeAt needs, and span is above 0 because from.time <=
    // time < next->time. Among keys of equal time the last one becomes `from`, so the curve jumps
    // there.
    const auto index = size_t(next - m_keys.begin());
    const Key& from = m_keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // Bezier handles a third of the span from each key, so t stays proportional to time.
    const float handleFrom = from.value + SlopeAt(index - 1) * span / 3;
    const float handleTo = next->value - SlopeAt(index) * span / 3;
    return u * u * u * from.value + 3 * u * t * (u * handleFrom + t * handleTo) + t * t * t * next->value;
}

float Curve::SlopeAt(size_t key) const
{
    const auto chord = [this](size_t from) {
        const float span = m_keys[from + 1].time - m_keys[from].time;
        return span > 0 ? (m_keys[from + 1].value - m_keys[from].value) / span : 0;
    };
    // An end key has one neighbour, so both chords coincide and give its slope. Inner chords of 1
    // and 3 give 2 * 3 / 4 = 1.5.
    const float before = chord(key == 0 ? 0 : key - 1);
    const float after = chord(std::min(key, m_keys.size() - 2));
    // The harmonic mean, and level at a peak: this is what keeps the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void FromData(const Data& data, Curve& curve)
{
    std::vector<Curve::Key> keys;
    for (const Vec2& point : data.As<std::vector<Vec2>>())
        keys.push_back({point.x, point.y});
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time))
        data.Reject("keys in rising time");
    curve = Curve(std::move(keys));
}

Color Gradient::Evaluate(float time) const
{
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.end())
        return stops.empty() ? kWhite : stops.back().color;
    if (next == stops.begin())
        return next->color;
    const Stop& from = next[-1];
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

}  // namespace Quillo
