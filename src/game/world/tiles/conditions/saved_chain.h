#pragma once

#include <span>
#include <string>

namespace Quillo {

class Tile;

/// Makes a tile's authored chain into the one that `entries` describe. `formerEntries` are those that the file held,
/// which differ after a raise of the tile's version and hand on what has been paid. Where an entry is damaged, and
/// where there are none at all, the authored conditions stay.
///
/// Tells whether every condition is still in its old place.
bool RebuildChain(Tile& tile, std::span<const std::string> entries, std::span<const std::string> formerEntries);

}  // namespace Quillo
