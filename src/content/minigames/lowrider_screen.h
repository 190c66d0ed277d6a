#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class MinigameUI;
}

namespace Quillo::Content {

/// The rhythm game's screen: the note line low down, the gauge with its reward steps at the top.
Template<MinigameUI> LowriderScreen();

}  // namespace Quillo::Content
