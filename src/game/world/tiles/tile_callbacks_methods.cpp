/*
 * Carries out what a tile sets off when it unlocks: it shows a button, allows popups, hands out or
 * announces tools, and places a gang or a city boss. Tool names pass through ToolNamed, so an
 * unknown one is logged and changes nothing. The two spawn methods find their tile through the
 * scene, and both leave without spawning when a gang is already there or the city is already
 * claimed.
 */
#include "game/world/tiles/tile_callbacks_methods.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/activities/fights/ai_tile_spawner.h"
#include "game/activities/interactions/city_boss_interact_behavior.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

std::optional<ToolType> ToolNamed(std::string_view name)
{
    // The position of the name becomes the enum value, so the names must stand in the order of the
    // enumerators, counted from 0.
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
    // A tool that the player already has is left alone, so repeated calls add no duplicate.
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

void TileCallbacksMethods::SpawnCityBoss(Transform& spawnPoint)
{
    // This tile, a parent of the spawn point, decides the city. The boss itself gets the tile
    // under the point, which can be another one, and falls back to this tile when there is no map
    // or no tile there.
    Tile* tile = spawnPoint.GetObject().FindInParents<Tile>();
    Check(tile, "a boss's spawn point lies outside every tile");
    const int world = ApplicationManager::Datas().currentWorldIndex();
    const int city = tile->ZoneIn(kCityLayer);
    if (ApplicationManager::Datas().IsCityClaimed(world, city))
        return;
    const Template<CityBossInteractBehavior>& boss = ApplicationManager::Assets().bossPrefab;
    if (!boss) {
        Log::Error("There is no city boss to put on tile {} {}", tile->position.x, tile->position.y);
        return;
    }
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    Tile* standing = tilemap ? tilemap->FindTileUnder(spawnPoint.Position()) : nullptr;
    CityBossInteractBehavior& made =
        boss.Instantiate(&spawnPoint, [&](CityBossInteractBehavior& each) { each.tile = standing ? standing : tile; });
    made.SetWorldAndCityIndex(world, city);
}

}  // namespace Quillo
