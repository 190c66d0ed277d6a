/*
 * Holds a value together with the event that reports its changes. SetValue() stores the new value
 * before it raises, so a listener that reads the property sees what it was passed.
 */
#pragma once

#include "engine/base/event.h"

namespace Quillo::Utils {

/// A value that tells its listeners when it becomes another.
template <class T>
class ListenableProperty {
public:
    explicit ListenableProperty(T value, Callback<const T&> onChanged = {}) : m_value(std::move(value))
    {
        // Added without a raise, so the callback is not called for the starting value.
        m_onChanged.Add(std::move(onChanged));
    }

    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }

    void SetValue(T value)
    {
        if (std::exchange(m_value, std::move(value)) != m_value)
            m_onChanged.Raise(m_value);
    }

    void AddListener(auto* owner, auto function) { m_onChanged.Add(owner, function); }
    void RemoveListener(const Tracked* owner, auto method) { m_onChanged.Remove(owner, method); }
    // This also drops the callback given to the constructor.
    void RemoveAllListeners() { m_onChanged.Clear(); }

private:
    T m_value;
    Event<const T&> m_onChanged;
};

}  // namespace Quillo::Utils
