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

    DevScene(std::string_view name, Build build);

    /// In alphabetical order.
    static std::vector<std::string> Names();

    /// An unknown name is a FatalError that lists the known ones.
    static void Open(std::string_view name);
};

}  // namespace Quillo::Content
