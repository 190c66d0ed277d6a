#pragma once

#include "engine/base/event.h"

namespace Quillo {

/// One member of the saved record: `value()` reads it, and `value.Set(x)` stores it, marks the state dirty and then
/// tells whoever has to know.
template <class T>
class SavedValue {
public:
    SavedValue(bool& dirty, T& member, std::function<void()> afterSet = {})
        : m_member(member), m_dirty(dirty), m_afterSet(std::move(afterSet))
    {
    }

    SavedValue(bool& dirty, T& member, const Event<>& onSet) : SavedValue(dirty, member, [&onSet] { onSet.Raise(); }) {}
    SavedValue(const SavedValue&) = delete;

    const T& operator()() const { return m_member; }

    void Set(T value)
    {
        m_member = std::move(value);
        m_dirty = true;
        if (m_afterSet)
            m_afterSet();
    }

protected:
    T& m_member;

private:
    bool& m_dirty;
    std::function<void()> m_afterSet;
};

/// A dictionary or record that is usually changed in place, which marks nothing.
template <class T>
class SavedTable : public SavedValue<T> {
public:
    using SavedValue<T>::SavedValue;
    using SavedValue<T>::operator();

    T& operator()() { return this->m_member; }
};

}  // namespace Quillo
