#pragma once

#include "content/launch.h"
#include "engine/base/math.h"
#include "engine/platform/services/language.h"
#include "engine/platform/services/stand_in_video.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Quillo::Drive {

class Arguments;

/// How the game is launched. docs/driver.md describes each.
struct Options {
    std::filesystem::path dataFolder;  ///< Empty for a new temporary one.
    uint64_t seed = 1;
    std::optional<int64_t> utc;  ///< Used up by the launch.
    Language language;
    StandInVideo::Supply videos = StandInVideo::Supply::Ready;
    std::vector<Content::ConfigOverride> overrides;
    std::optional<std::string> savedRecord;  ///< JSON. Used up by the launch.
    std::vector<int> unlockedWorlds;         ///< Wholly unlocked in that record. Used up by the launch.
    Int2 windowSize{540, 1170};
    std::string scene;    ///< Empty for the game.
    bool strict = false;  ///< An error in the log fails the command during which it was written.

    /// Takes every leading "--name value". Files are looked for from `folder`.
    void Read(Arguments& arguments, const std::filesystem::path& folder = {});
};

}  // namespace Quillo::Drive
