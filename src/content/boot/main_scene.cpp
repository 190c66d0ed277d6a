/*
 * Builds the main scene in four steps, each of which takes the scene's root and adds objects
 * beneath it. The managers come first, because later steps search the root for them: the player
 * step hands the player to the GameManager, and the interface step hands the UI to the scene
 * manager. The main interface comes before the offer spawner, which takes it as an argument.
 */
#include "content/boot/main_scene.h"

#include "content/boot/layer_matrix.h"
#include "content/characters/player.h"
#include "content/effects/scene_effects.h"
#include "content/offers/offers.h"
#include "content/presentation/cameras.h"
#include "content/presentation/guidance_arrows.h"
#include "content/screens/fades.h"
#include "content/screens/joysticks.h"
#include "content/screens/main_interface.h"
#include "content/screens/world_displays.h"
#include "content/stations/task_sign.h"
#include "content/trade/trade_displays.h"
#include "engine/canvas/canvas.h"
#include "game/activities/achievements/achievement_manager.h"
#include "game/activities/buffs/buff_manager.h"
#include "game/activities/choices/choice_manager.h"
#include "game/activities/quests/quest_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/app/main_scene_manager.h"
#include "game/core/app/theme_manager.h"
#include "game/core/app/touch_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/notifications/local_notification_manager.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/ui/main_scene/minigame_panel.h"

namespace Quillo::Content {
namespace {

/// On an object of its own, as a singleton needs.
template <class T>
T& AddManager(Object& root)
{
    return root.AddChild(TypeName(typeid(T))).Add<T>();
}

void AddManagers(Object& root)
{
    // The right side of an assignment is evaluated first, so the GameManager exists before the
    // MainSceneManager that refers to it.
    AddManager<Scene::MainScene::MainSceneManager>(root).gameManager = AddManager<GameManager>(root);
    AddManager<ThemeManager>(root);
    AddManager<TouchManager>(root);
    AddManager<LocalNotificationManager>(root);
    AddManager<BuffManager>(root);
    AddManager<ChoiceManager>(root);
    AddManager<QuestManager>(root);
    AddManager<AchievementManager>(root).achievementSetInfo = ApplicationManager::Assets().achievementSetInfo;
    AddManager<IndicatorArrowManager>(root).m_arrowTemplate = GuidanceArrow();
}

void AddPresentation(Object& root) { AddSceneEffects(root); }

void AddPlayerAndCameras(Object& root)
{
    SetUpLayerMatrix();
    PlayerCharacter& player = AddPlayer(root);
    root.FindInChildren<GameManager>()->m_player = player;
    // The cameras get the follow point, not the player. BuildPlayer has stored it in his movement
    // by the time AddPlayer returns.
    AddCameras(root, *player.Movement().cameraFollowTransform);
}

// The signs and tags over the city belong to the city's view: a minigame's view is drawn without them.
void HideDuringMinigames(Object& root, std::string_view canvasName)
{
    using Scene::MainScene::UI::MinigamePanel;
    Object& canvas = *root.FindDescendant(canvasName);
    auto* owner = canvas.Find<Canvas>();
    // Both lambdas bind to the canvas object itself, not to the local name, so they stay valid
    // after this function returns. They must not run once the object is gone, and the Canvas on it
    // is passed as their owner.
    MinigamePanel::onMinigamePanelOpened.Add(owner, [&canvas] { canvas.SetActive(false); });
    MinigamePanel::onMinigamePanelClosed.Add(owner, [&canvas] { canvas.SetActive(true); });
}

void AddInterface(Object& root)
{
    AddJoysticks(root);
    AddWorldDisplays(root);
    AddTaskDisplays(root);
    AddTradeDisplays(root);
    // These names must match the canvases that the calls above create, since each is looked up by
    // name at once.
    for (std::string_view canvasName : {"WorldDisplays", "TaskDisplays", "TradeDisplays"})
        HideDuringMinigames(root, canvasName);
    auto& ui = AddMainInterface(root);
    root.FindInChildren<Scene::ASceneManager>()->m_UIManager = ui;
    AddOfferSpawner(root, ui);
    AddFades(root);
}

}  // namespace

// A new step that looks up a manager or the player belongs after the step that creates it.
std::vector<Scenes::Step> MainSceneSteps() { return {AddManagers, AddPresentation, AddPlayerAndCameras, AddInterface}; }

}  // namespace Quillo::Content
