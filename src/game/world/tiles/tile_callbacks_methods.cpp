#include "game/world/tiles/tile_callbacks_methods.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/activities/fights/ai_tile_spawner.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/tile.h"

namespace Quillo {
namespace {

std::optional<ToolType> ToolNamed(std::string_view name)
{
    if (const int index = IndexOf(NamesOf(ToolType()), name); index >= 0)
        return ToolType(index);
    Log::Error("A tile names the unknown tool \"{}\"", name);
    return std::nullopt;
}

}  // namespace

void TileCallbacksMethods::ShowShopButton() { ApplicationManager::Datas().SetShopBtnVisible(true); }
void TileCallbacksMethods::AllowRandomPopup() { ApplicationManager::Datas().SetAllowRandomPopupSpawn(true); }

void TileCallbacksMethods::CheckIfToolIsAlreadyUnlock(std::string_view toolName)
{
    ObservedList<ToolType>& obtained = ApplicationManager::Datas().toolsObtained;
    if (const std::optional<ToolType> tool = ToolNamed(toolName); tool && !obtained.Contains(*tool))
        obtained.Add(*tool);
}

void TileCallbacksMethods::UnlockTool(std::string_view toolName)
{
    if (ApplicationManager::Config().idleArcade.useObjectiveSystem)
        return;
    if (const std::optional<ToolType> tool = ToolNamed(toolName))
        onUnlockTool.Raise(*tool);
}

void TileCallbacksMethods::SpawnAI()
{
    const Tile* tile = GetObject().Find<Tile>();
    if (!tile) {
        Log::Error("{} holds no tile for its gang", GetObject().Path());
        return;
    }
    // A tile that unlocks again keeps the gang that it has.
    if (GetObject().Find<AITileSpawner>())
        return;
    auto& spawner = GetObject().Add<AITileSpawner>();
    spawner.forceMeleeAttack = true;
    spawner.Init(tile->position);
}

}  // namespace Quillo
