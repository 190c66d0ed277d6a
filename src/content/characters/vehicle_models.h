#pragma once

#include "content/characters/vehicle.h"
#include "engine/base/containers.h"

namespace Quillo::Content {

/// What the player can ride, by the names that data/catalogue/vehicles.json uses.
Dictionary<std::string, VehicleMaker> VehicleModels();

}  // namespace Quillo::Content
