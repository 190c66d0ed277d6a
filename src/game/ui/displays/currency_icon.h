#pragma once

#include "game/world/currency/currency.h"

namespace Quillo {

class Image;

/// Gives `icon` the currency's picture, and `outline` its silhouette or, without `useOutline`, switches that off.
void ShowCurrencyIcon(Currency::Type type, Image& icon, Image* outline, bool useOutline = true);

}  // namespace Quillo
