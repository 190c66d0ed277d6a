#pragma once

#include "engine/scene/component.h"

namespace Quillo {

/// The root of a world.
class Level : public Component {};

}  // namespace Quillo
