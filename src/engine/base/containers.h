#pragma once

#include "engine/base/check.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace Quillo {

/// Whether `index`, of any integer type, names an element of `list`.
template <class List, std::integral Index>
constexpr bool HasIndex(const List& list, Index index)
{
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(list));
}

/// The element, or null when the index is out of range.
template <class List, std::integral Index>
constexpr auto* TryAt(List& list, Index index)
{
    return HasIndex(list, index) ? &list[size_t(index)] : nullptr;
}

/// The element; an index out of range is a checked failure.
template <class List, std::integral Index>
decltype(auto) At(List& list, Index index)
{
    Check(HasIndex(list, index), "index out of range");
    return list[size_t(index)];
}

/// The position of the first equal element, or -1.
template <class List, class Value>
constexpr int IndexOf(const List& list, const Value& value)
{
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : int(found - std::begin(list));
}

template <class List, class Value>
constexpr bool Contains(const List& list, const Value& value)
{
    return IndexOf(list, value) >= 0;
}

/// Removes the first equal element, and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value)
{
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

/// A small map that is walked in the order of insertion. Look-ups are linear, and inserting moves the entries.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) : m_entries(entries) {}

    const Value* Find(const Key& key) const
    {
        const auto found = std::ranges::find(m_entries, key, &Entry::first);
        return found == m_entries.end() ? nullptr : &found->second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    Value ValueOr(const Key& key, Value fallback = {}) const
    {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    /// A missing key is a checked failure.
    const Value& At(const Key& key) const
    {
        const Value* found = Find(key);
        Check(found, "key not in the dictionary");
        return *found;
    }

    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Adds a default value for a missing key.
    Value& operator[](const Key& key)
    {
        Value* found = Find(key);
        return found ? *found : m_entries.emplace_back(key, Value()).second;
    }

    /// False, with no change, when the key is already there.
    bool Add(Key key, Value value)
    {
        if (Contains(key))
            return false;
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const Key& key)
    {
        return std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { m_entries.clear(); }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const Dictionary&) const = default;

private:
    std::vector<Entry> m_entries;
};

}  // namespace Quillo
