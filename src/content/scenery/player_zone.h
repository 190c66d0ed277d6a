#pragma once

#include "engine/base/math.h"

#include <string>

namespace Quillo {
class Object;
class PlayerTrigger;
}  // namespace Quillo

namespace Quillo::Content {

/// A child of `parent` at `at` that tells when the player walks into a box of `size` standing on its origin.
PlayerTrigger& AddPlayerZone(Object& parent, std::string name, Vec3 at, Vec3 size);

/// The same for a ball of `radius` round its origin.
PlayerTrigger& AddPlayerZone(Object& parent, std::string name, Vec3 at, float radius);

}  // namespace Quillo::Content
