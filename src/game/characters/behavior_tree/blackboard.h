#pragma once

#include "engine/scene/transform.h"
#include "game/characters/behavior_tree/node.h"

#include <variant>

namespace Quillo {
class Character;
class TaskBehaviour;
class WarehouseBehaviour;
}  // namespace Quillo

/// The values that the nodes of a tree share, by their keys.
namespace Quillo::BehaviorTree {

/// A fixed point, or an object that may move and is read again at every use.
using Destination = std::variant<Vec3, Handle<const Transform>>;

inline constexpr Key<Destination> kDestinationPoint{"destinationPoint"};
inline constexpr Key<Handle<TaskBehaviour>> kTargetTask{"targetTask"};
inline constexpr Key<Handle<WarehouseBehaviour>> kWarehouseTarget{"warehouseTarget"};
/// The game time at which a cop spotted his target, and that target.
inline constexpr Key<double> kCopHasTarget{"copHasTarget"};
inline constexpr Key<Handle<Character>> kCopTarget{"copTarget"};
/// A tree's own state, as the number of its enumeration, and the game time of its last change.
inline constexpr Key<int> kState{"state"};
inline constexpr Key<double> kStateTimestamp{"stateTimestamp"};

/// Where a destination is now; none once the object that it follows is gone.
std::optional<Vec3> PositionOf(const Destination& destination);

}  // namespace Quillo::BehaviorTree
