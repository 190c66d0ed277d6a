#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class OBJToGather;
class StealableVehicle;
class Vehicle;
}  // namespace Quillo

/// What the quests put in the city: the loot to pick up, the parcel to carry, the contact who waits, the car to wreck
/// and the ride to steal. Each is built once and shared.
namespace Quillo::Content::QuestProps {

/// Hovers and spins until it is picked up: a laptop, a handbag or a gold bar.
Template<OBJToGather> Loot();
/// Someone who owes the giver, and hits back.
Template<> Deadbeat();
/// The giver's parcel, carried on the player's back.
Template<> Parcel();
/// The contact who waits on a tile, with his bubble.
Template<> Contact();
/// A shiny saloon that bursts into flames at its last blow.
Template<> Wreck();
/// The ride to steal, as it stands parked, and the volume where the player breaks in.
Template<> ParkedChopper();
Template<StealableVehicle> BreakIn();
/// What he rides once it is his.
Template<Vehicle> StolenChopper();

}  // namespace Quillo::Content::QuestProps
