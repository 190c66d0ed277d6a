#pragma once

#include "content/city/prop.h"

namespace Quillo::Content {

/// A flat roof inside a raised edge, for walls of that width and depth. It rests on the origin.
Model FlatRoof(Vec2 size, Color edge, Color deck);

/// What stands on a roof of that size in the prop's city.
Model RoofClutter(const Prop& building, Vec2 size);

/// A wooden tank on legs, 2.1 tall.
Model WaterTank();
/// Stands on the origin, 2 tall and 2 across.
Model Parasol(Color color);
/// Centred, 1 wide.
Model Die(Color color, Color pips);

}  // namespace Quillo::Content
