#pragma once

#include <utility>

namespace Quillo {

/// Something with static storage that goes back to its first state when a Runtime ends.
class Resettable {
public:
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

    static void ResetAll()
    {
        for (Resettable* each = s_first; each; each = each->m_next)
            each->Reset();
    }

protected:
    Resettable() : m_next(std::exchange(s_first, this)) {}
    ~Resettable() = default;

private:
    virtual void Reset() = 0;

    static inline constinit Resettable* s_first = nullptr;
    Resettable* m_next;
};

/// A static value of a class: `static inline ClassWide<int> copsChasingCount;`. It reads and assigns like a T.
/// A static Handle needs none of this, since it empties with its target.
template <class T>
class ClassWide final : Resettable {
public:
    ClassWide() = default;
    explicit ClassWide(T initial) : m_initial(initial), m_value(std::move(initial)) {}

    ClassWide& operator=(T value)
    {
        m_value = std::move(value);
        return *this;
    }

    operator T&() { return m_value; }
    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    void Reset() override { m_value = m_initial; }

    T m_initial{};
    T m_value{};
};

}  // namespace Quillo
