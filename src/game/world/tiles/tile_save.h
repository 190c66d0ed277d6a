#pragma once

#include "game/world/currency/currencies_saves.h"

#include <memory>
#include <string>

namespace Quillo {

/// The saved record of one tile.
struct TileSave {
    int saveVersion = 0;  ///< The tile's own version when this was written.
    bool unlocked = false;
    std::vector<std::string> unlockConditions;  ///< One JSON text for each condition of the chain.
    std::vector<Currency::Type> warehouseWorkerTypes;
    std::vector<int> warehouseWorkerLevels;
    /// Shared with the running warehouse, so that its stock is always saved as it is. May be null.
    std::shared_ptr<CurrenciesSaves> warehouseInventory;
    int lastPrioIndex = 0;
};

}  // namespace Quillo
