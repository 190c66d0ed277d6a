#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class CityBossInteractBehavior;
}

namespace Quillo::Content {

/// The boss of a city with his fight: two waves of his gang, then the duel. He wears the look of whichever of the
/// four cities he is put in.
Template<CityBossInteractBehavior> CityBoss();

}  // namespace Quillo::Content
