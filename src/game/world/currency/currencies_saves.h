#pragma once

#include "game/core/containers/serializable_dictionary.h"
#include "game/world/currency/currency.h"

namespace Quillo {

using CurrenciesSaves = SerializableDictionary<Currency::Type, uint64_t>;

}  // namespace Quillo
