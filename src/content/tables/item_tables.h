#pragma once

namespace Quillo {
struct GameAssets;
}

namespace Quillo::Content {

/// The names, icons and colours of every currency, tool, buff, collectible set, gang and rarity, from the data files,
/// and the floating numbers. Each list is in the order of its enumeration.
void AddItemTables(GameAssets& assets);

}  // namespace Quillo::Content
