/*
 * Tweens a value between two ends through the caller's getter and setter, and measures the change
 * as a single number, the distance that Begin reports.
 */
#pragma once

#include "engine/base/math.h"
#include "engine/motion/tween_state.h"

namespace Quillo {

inline float Extent(float change) { return std::abs(change); }
inline float Extent(Color change) { return Length(Vec4(change.r, change.g, change.b, change.a)); }

template <int N>
float Extent(const Vec<N>& change)
{
    return Length(change);
}

/// Moves whatever `get` and `set` reach in a straight line. Private to the motion layer.
template <class T, class Get, class Set>
class ValueTween final : public TweenState {
public:
    ValueTween(Get get, Set set, T to) : m_set(std::move(set)), m_to(to), m_get(std::move(get)) {}

private:
    float Begin() override
    {
        m_from = m_get();
        // Makes the goal absolute in place: a change of 3 from 2 becomes 5, and a second Begin
        // would add the start again.
        if (isRelative)
            m_to = m_from + m_to;
        return Extent(m_to - m_from);
    }

    // At exactly 1 the goal itself is set, free of rounding; an overshoot to 1.1 between 0 and 10
    // sets 11.
    void Apply(float progress) override { m_set(progress == 1 ? m_to : LerpUnclamped(m_from, m_to, progress)); }

    Set m_set;
    T m_from{};
    T m_to;
    Get m_get;
};

template <class T, class Get, class Set>
Tween StartValueTween(const Tracked* target, Get get, Set set, T to, float duration)
{
    return Tween(TweenSystem::Start(target, duration,
                                    std::make_unique<ValueTween<T, Get, Set>>(std::move(get), std::move(set), to)));
}

}  // namespace Quillo
