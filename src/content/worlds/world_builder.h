#pragma once

#include "game/core/config/game_assets.h"

namespace Quillo::Content {

struct WorldMap;

/// The template and the plan of the world that a map describes. The map must outlive them.
LevelAsset MakeLevelAsset(const WorldMap& map);

/// The game's worlds, and the pad that their tiles show.
void AddWorlds(GameAssets& assets);

}  // namespace Quillo::Content
