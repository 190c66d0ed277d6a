#pragma once

#include "engine/base/handle.h"

#include <unordered_map>

namespace Quillo {

/// Something worked out from each mesh or texture, kept until its source changes or is gone.
template <class Value>
class DerivedCache {
public:
    /// Calls `refresh(Value&)` first, if the source is new or has changed.
    template <class Source, class Refresh>
    const Value& Get(const Source& source, Refresh refresh)
    {
        Entry& entry = m_entries[source.GetLifetime().Key()];
        if (entry.version != source.Version()) {
            refresh(entry.value);
            entry.source = source.GetLifetime();
            entry.version = source.Version();
        }
        return entry.value;
    }

    void DropOrphans()
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second.source.IsAlive(); });
    }

private:
    struct Entry {
        Value value;
        Lifetime source;
        uint32_t version = 0;
    };

    std::unordered_map<uint64_t, Entry> m_entries;
};

}  // namespace Quillo
