#pragma once

#include "engine/base/handle.h"

namespace Quillo {

class Transform;

/// A point of interest that draws the view towards it. Make the two weights add up to exactly 1.
struct CameraTarget {
    Handle<Transform> targetTransform;
    float coef = 0;        ///< The point's weight.
    float playerCoef = 0;  ///< The player's weight beside it.
    float zoom = 1;        ///< Above 1 it brings the camera closer.

    bool operator==(const CameraTarget&) const = default;
};

}  // namespace Quillo
