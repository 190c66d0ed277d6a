#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class TileArrowIndicator;
}

namespace Quillo::Content {

/// A golden chevron that circles its carrier on the ground, pointing the way, with the marker that drops over the
/// goal once it is in sight.
Template<> GuidanceArrow();

/// A big golden arrow that bounces over a spot of the city.
Template<TileArrowIndicator> TileArrow();

}  // namespace Quillo::Content
