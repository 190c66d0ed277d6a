#pragma once

#include "game/ui/top_bar/money_top_canvas.h"

namespace Quillo::Content {

/// The currency bar: the main counters down the left, the loot of this world down the right.
MoneyTopCanvas& AddTopBar(Object& layer);

}  // namespace Quillo::Content
