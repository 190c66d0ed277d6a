/*
 * Builds the error for a stored dictionary whose key and value lists differ in length, with both
 * counts in its message.
 */
#include "game/core/containers/serializable_dictionary.h"

#include <fmt/format.h>

namespace Quillo {

void ThrowUnequalLists(size_t keyCount, size_t valueCount)
{
    throw DamagedFile(fmt::format("there are {0} keys and {1} values after deserialization. Make sure that both key "
                                  "and value types are serializable.",
                                  keyCount, valueCount));
}

}  // namespace Quillo
