#pragma once

#include "engine/base/math.h"

namespace Quillo {
class Object;
struct Sprite;
}  // namespace Quillo

namespace Quillo::Content {

/// Marks a place to stand on the ground round `parent`: a rounded, dashed white frame, `size` wide and deep, with the
/// icon (if it is not empty) in its middle. Frames of one size share their mesh.
Object& AddStandingPlace(Object& parent, Vec2 size, const Sprite& icon);

}  // namespace Quillo::Content
