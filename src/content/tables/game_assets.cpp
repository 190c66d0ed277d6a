#include "content/tables/game_assets.h"

#include "content/scenery/outdoors.h"
#include "content/tables/item_tables.h"
#include "game/world/level.h"

namespace Quillo::Content {
namespace {

void AddWorlds(GameAssets& assets)
{
    const Template<Level> root{"World", [](Object& world) {
                                   world.Add<Level>();
                                   AddSea(world);
                               }};
    assets.gameLevels = {{{{root, {1, 2}}}}};
}

}  // namespace

GameAssets MakeGameAssets()
{
    GameAssets assets;
    AddItemTables(assets);
    AddWorlds(assets);
    assets.themes = {DaylightTheme()};
    return assets;
}

}  // namespace Quillo::Content
