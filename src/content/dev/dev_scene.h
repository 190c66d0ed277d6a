#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// A scene for looking at one part of the game, opened with `quillo-drive --scene NAME`. One line in the scene's own
/// source file adds it:
///
///     const DevScene kGallery("gallery", BuildGallery);
class DevScene {
public:
    /// Fills the scene's root, which stays dormant until this returns.
    using Build = void (*)(Object& root);

    /// A scene of its own, or the game's city with the player, to which the build adds once the player is there.
    enum class Setting { Apart, InTheCity };

    DevScene(std::string_view name, Build build, Setting setting = Setting::Apart);

    /// In alphabetical order.
    static std::vector<std::string> Names();

    /// An unknown name is a FatalError that lists the known ones.
    static void Open(std::string_view name);

    /// The build of a scene set in the city, to be run as the last step of the game's main scene; null for a scene
    /// apart or an unknown name.
    static Build InTheCity(std::string_view name);
};

}  // namespace Quillo::Content
