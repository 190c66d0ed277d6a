#pragma once

#include "engine/base/containers.h"

#include <stdexcept>

namespace Quillo {

/// What makes a stored file useless: it is cut short, malformed or at odds with itself.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowUnequalLists(size_t keyCount, size_t valueCount);

/// A dictionary that is stored as two parallel lists. The lists are only up to date around a write or a read.
template <class Key, class Value>
class SerializableDictionary : public Dictionary<Key, Value> {
public:
    using Dictionary<Key, Value>::Dictionary;

    void OnBeforeSerialize()
    {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Lists of unequal length and a repeated key are a DamagedFile.
    void OnAfterDeserialize()
    {
        this->Clear();
        if (keys.size() != values.size())
            ThrowUnequalLists(keys.size(), values.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!this->Add(keys[i], values[i]))
                throw DamagedFile("a dictionary holds the same key twice");
        }
    }

    std::vector<Key> keys;
    std::vector<Value> values;
};

}  // namespace Quillo
