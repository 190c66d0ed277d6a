#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Quillo::Content {

/// Replaces one value of the game's configuration for one launch.
struct ConfigOverride {
    std::string path;  ///< "idleArcade.useObjectiveSystemAB"
    std::string json;  ///< "false"
};

/// Opens the game's first scene in the current Runtime, on the current Platform.
void LaunchGame(std::span<const ConfigOverride> overrides = {});

/// Opens a DevScene in place of the game, or the game with it for one set in the city. An unknown name is a
/// FatalError that lists the known ones.
void LaunchDevScene(std::string_view name, std::span<const ConfigOverride> overrides = {});

}  // namespace Quillo::Content
