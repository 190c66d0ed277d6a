#pragma once

#include "recipe.h"
#include "wave.h"

namespace Quillo::Bake {

/// Mono, and the same for the same recipe.
Wave Synthesise(const Recipe& recipe);

}  // namespace Quillo::Bake
