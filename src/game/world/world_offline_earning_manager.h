#pragma once

#include <chrono>

/// How long the player has been away from each world, for its warehouses to fill. It is kept in memory only.
namespace Quillo::WorldOfflineEarningManager {

/// By the device's clock.
std::chrono::sys_seconds GetCurrentDateTime();

/// Since he left that world; if he has not left it in this run, since the game was last quit. Never negative.
std::chrono::seconds GetOfflineLearningForWorld(int worldIndex);
void OnQuitWorld(int worldIndex);

}  // namespace Quillo::WorldOfflineEarningManager
