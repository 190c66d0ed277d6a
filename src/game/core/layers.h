#pragma once

#include "engine/scene/layer.h"

#include <array>
#include <string_view>

/// The layers of the game's objects.
namespace Quillo::Layers {

enum : Layer {
    kDefault,
    kPlayer,
    kPlayerTrigger,
    kGroundCollider,
    kObstacle,
    kCharacter,
    kVehicle,
    kTask,
    kWater,
    kProp,
    kRagdoll,
    kBasketBall,
    kBackground,
    kSensor,  ///< The volumes with which fighters notice their enemies.
};

/// As data files name them.
inline constexpr auto kNames = std::to_array<std::string_view>(
    {"Default", "Player", "PlayerTrigger", "GroundCollider", "Obstacle", "Character", "Vehicle", "Task", "Water",
     "Prop", "Ragdoll", "BasketBall", "Background", "Sensor"});

}  // namespace Quillo::Layers
