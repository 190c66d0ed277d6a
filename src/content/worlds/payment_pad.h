#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class CurrencyTileUnlocker;
class UnlockConditionDisplay;
}  // namespace Quillo

namespace Quillo::Content {

/// A board with an icon and a number, read along +z.
Template<UnlockConditionDisplay> PadSign();

/// A raft that bobs where a locked tile will be and carries the sign, and a place to stand on each open neighbour.
Template<CurrencyTileUnlocker> PaymentPad();

}  // namespace Quillo::Content
