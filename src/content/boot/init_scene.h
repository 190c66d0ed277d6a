#pragma once

#include "content/launch.h"

namespace Quillo {
class Object;
}

namespace Quillo::Content {

/// The first scene: the sound manager, the application object with the main camera, and the loading screen.
void BuildInitScene(Object& root, std::span<const ConfigOverride> overrides);

/// The logo over a filling bar, and the consent question.
void AddLoadingScreen(Object& parent, const std::string& privacyAddress);

}  // namespace Quillo::Content
