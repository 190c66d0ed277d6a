#pragma once

#include "game/world/currency/currency.h"

namespace Quillo {

/// One thing that a trader buys, and what he pays with.
struct Trade {
    Currency::Type baseCurrencyType{};
    Currency::Type currencyGivenType = Currency::Type::Soft;
};

}  // namespace Quillo
