#pragma once

#include "engine/base/math.h"

#include <vector>

namespace Quillo {

/// For each pixel of a two-tone picture, how far it is from the edge: positive inside, in pixels.
std::vector<float> SignedDistances(const std::vector<bool>& isInside, Int2 size);

}  // namespace Quillo
