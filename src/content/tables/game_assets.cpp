/*
 * Assembles one complete GameAssets value. The Add functions fill it in place through a reference,
 * and the remaining members are then set one by one from templates and from LoadAchievements. The
 * object is local and returned by value, so each call builds its own.
 */
#include "content/tables/game_assets.h"

#include "content/characters/city_boss.h"
#include "content/characters/street_people.h"
#include "content/guidance/guidance.h"
#include "content/scenery/outdoors.h"
#include "content/screens/upgrade_popup.h"
#include "content/tables/achievements.h"
#include "content/tables/catalogue.h"
#include "content/tables/item_tables.h"
#include "content/tables/progression.h"
#include "content/worlds/world_builder.h"

namespace Quillo::Content {

GameAssets MakeGameAssets()
{
    GameAssets assets;
    AddItemTables(assets);
    AddCatalogue(assets);
    AddProgression(assets);
    AddWorlds(assets);
    // This sets the whole list, leaving daylight as its one theme.
    assets.themes = {DaylightTheme()};
    assets.achievementSetInfo = LoadAchievements();
    assets.btnUpgradeTutoGO = PointingHand();
    assets.objectiveManagerPrefab = ObjectiveManagerTemplate();
    assets.tutorialManagerPrefab = TutorialManagerTemplate();
    assets.AIFighters = GangFighters();
    assets.AIFightersMats = GangOutfits();
    assets.bossPrefab = CityBoss();
    return assets;
}

}  // namespace Quillo::Content
