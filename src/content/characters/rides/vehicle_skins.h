#pragma once

#include "content/characters/vehicle.h"

/// The vehicles that the store sells beside the first. Each fits the riding pose that it names: the saddle, the
/// footrests and the grips stand where that clip puts the rider.
namespace Quillo::Content::Rides {

VehicleDesign Scooter();
VehicleDesign Trike();
VehicleDesign DirtBike();
VehicleDesign SportBike();
VehicleDesign Chopper();
VehicleDesign GoldenBike();

}  // namespace Quillo::Content::Rides
