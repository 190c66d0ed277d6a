#pragma once

#include "game/core/config/game_assets.h"

namespace Quillo::Content {

/// Every table of the game, from the data files and the templates.
GameAssets MakeGameAssets();

}  // namespace Quillo::Content
