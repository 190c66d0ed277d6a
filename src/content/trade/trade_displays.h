#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class AUpgradableDisplay;
class Object;
}  // namespace Quillo

namespace Quillo::Content {

/// The price lists that float over traders, in a pool on a canvas of their own under `parent`.
void AddTradeDisplays(Object& parent);

/// The picture of a trader's line in the upgrade popup: the loot's icon and name on the row's colour.
Template<AUpgradableDisplay> TradeUpgradePicture();

}  // namespace Quillo::Content
