#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/world/tasks/tool_type.h"

#include <string_view>

namespace Quillo {

/// What a tile can do to the game when it unlocks. It stands beside a Tile, whose `onUnlocked` or `onStart` a map
/// binds to these methods. A name that is no tool's is logged and skipped.
class TileCallbacksMethods final : public Component {
public:
    static inline StaticEvent<ToolType> onUnlockTool;

    void ShowShopButton();
    void AllowRandomPopup();
    /// Gives the player the tool if he lacks it.
    void CheckIfToolIsAlreadyUnlock(std::string_view toolName);
    /// Only announces the tool, and not while the objective chain hands the tools out.
    void UnlockTool(std::string_view toolName);
    /// Has a rival gang hold the tile, with their fists, until its city is claimed.
    void SpawnAI();
    /// Puts the boss of the tile's city at that point, while the city is not the player's.
    void SpawnCityBoss(Transform& spawnPoint);
};

}  // namespace Quillo
