#pragma once

#include "content/city/prop.h"

#include <bitset>

namespace Quillo::Content {

/// A flag for each side of a tile, in the order of kSideSteps. Side `i` is the north side turned by 90 `i` degrees.
using Sides = std::bitset<4>;
inline constexpr Int2 kSideSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

/// The carriageway lies this far below the pavement: low enough to show a kerb, and too little to see under a foot.
inline constexpr float kRoadLevel = -0.07f;

/// The stripes of a crossing over a road that runs along z, 4.5 long across it and centred, on the road's surface.
Model ZebraCrossing();

/// The top of a tile. A road runs out through the `joined` sides; `seed` places its stains and tufts.
Model GroundModel(Ground ground, const CityTheme& theme, Sides joined, int seed);
Model RoadModel(const CityTheme& theme, Sides joined, int seed);
Color GroundColor(Ground ground, const CityTheme& theme);

/// The four plain sides of a tile, down into the water.
Model CliffModel(const CityTheme& theme);
/// The kerb, masonry and piles of the sides that face the water.
Model QuayModel(const CityTheme& theme, Sides open);

}  // namespace Quillo::Content
