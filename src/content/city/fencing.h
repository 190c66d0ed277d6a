#pragma once

#include "content/kit/model.h"

namespace Quillo::Content {

/// Diamond wire between iron posts, `length` along x and centred on the origin, standing on the ground.
Model ChainLinkFence(float length, float height);

}  // namespace Quillo::Content
