#pragma once

#include "engine/base/containers.h"

namespace Quillo {

/// Refills a dictionary from a list of entries that name their `type`. The first entry of a type wins.
template <class Type, class Entry>
void IndexByType(const std::vector<Entry>& list, Dictionary<Type, Entry>& dictionary)
{
    dictionary.Clear();
    for (const Entry& entry : list)
        dictionary.Add(entry.type, entry);
}

}  // namespace Quillo
