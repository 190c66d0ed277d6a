#pragma once

#include "content/kit/model.h"

#include <string_view>

namespace Quillo::Content {

/// Sign-writer's capitals, centred on the origin and facing the camera (-z), as large as fits into `room`. It knows
/// A to Z, '$' and '7'; anything else is a gap.
Part AddLettering(Model& model, std::string_view text, Vec2 room, Color color);

}  // namespace Quillo::Content
