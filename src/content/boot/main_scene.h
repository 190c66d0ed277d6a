#pragma once

#include "engine/scene/scenes.h"

namespace Quillo::Content {

/// The scene that the game is played in, less its world: in steps, which the loading bar follows.
std::vector<Scenes::Step> MainSceneSteps();

}  // namespace Quillo::Content
