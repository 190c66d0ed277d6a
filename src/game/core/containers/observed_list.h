#pragma once

#include "engine/base/containers.h"
#include "engine/base/event.h"

#include <span>

namespace Quillo {

class ObservedListBase {
public:
    /// Raised after every changing call on any observed list, whether or not it changed anything.
    static inline StaticEvent<> OnObservedListUpdated;

protected:
    ~ObservedListBase() = default;
};

/// Wraps a list of someone else's and reports what is done to it. An index out of range is a checked failure that
/// changes and raises nothing. A change inside an element goes unseen.
template <class T>
class ObservedList : public ObservedListBase {
public:
    explicit ObservedList(std::vector<T>& other) : m_list(&other) {}
    ObservedList(const ObservedList&) = delete;

    T& operator[](int index) const { return At(*m_list, index); }
    int Count() const { return int(m_list->size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return Quillo::Contains(*m_list, item); }
    int IndexOf(const T& item) const { return Quillo::IndexOf(*m_list, item); }

    void CopyTo(std::span<T> array, int arrayIndex) const
    {
        Check(arrayIndex >= 0 && size_t(arrayIndex) + size() <= array.size(), "the array is too short");
        std::ranges::copy(*m_list, array.begin() + arrayIndex);
    }

    size_t size() const { return m_list->size(); }
    auto begin() const { return m_list->begin(); }
    auto end() const { return m_list->end(); }

    void Set(int index, T item) { (*this)[index] = std::move(item), Report(); }
    void Add(T item) { m_list->push_back(std::move(item)), Report(); }
    void AddRange(std::span<const T> items) { InsertRange(Count(), items); }
    void Insert(int index, T item) { m_list->insert(Position(index), std::move(item)), Report(); }

    void InsertRange(int index, std::span<const T> items)
    {
        m_list->insert(Position(index), items.begin(), items.end());
        Report();
    }

    bool Remove(const T& item)
    {
        const bool removed = RemoveFirst(*m_list, item);
        Report();
        return removed;
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    void RemoveRange(int index, int count)
    {
        const auto first = Position(index);
        Check(count >= 0 && count <= end() - first, "range out of the list");
        m_list->erase(first, first + count);
        Report();
    }

    void RemoveAll(std::predicate<const T&> auto matches) { std::erase_if(*m_list, matches), Report(); }
    void Clear() { m_list->clear(), Report(); }

    /// From now on it wraps a copy of `other` that is its own. Raises nothing.
    void CopyFromList(std::vector<T> other)
    {
        m_copy = std::move(other);
        m_list = &m_copy;
    }

private:
    static void Report() { OnObservedListUpdated.Raise(); }

    auto Position(int index) const
    {
        Check(index >= 0 && index <= Count(), "index out of range");
        return begin() + index;
    }

    std::vector<T>* m_list;
    std::vector<T> m_copy;
};

}  // namespace Quillo
