#pragma once

#include "content/worlds/map_line.h"
#include "game/core/config/game_assets.h"

#include <vector>

namespace Quillo::Content {

/// The kinds of loot that a trader's or a warehouse's line names: one to three, and nothing but loot.
std::vector<Currency::Type> LootNamedBy(const MapLine& line);

/// Its record in the asset tables, which has one for every currency.
const GameAssets::CurrencyAsset& AssetOf(Currency::Type type);

}  // namespace Quillo::Content
