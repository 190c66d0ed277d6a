#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Quillo {
class Object;
}

namespace Quillo::Content {

inline constexpr float kSlabSize = 9;

/// A bare square of land with its cliffs and its shore. Its top is at the height of `position`.
Object& AddSlab(Object& parent, Vec3 position, Color ground);

}  // namespace Quillo::Content
