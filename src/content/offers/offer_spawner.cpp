#include "content/offers/offers.h"
#include "engine/scene/object.h"
#include "game/activities/offers/rv_event_manager.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"

namespace Quillo::Content {

RVEventManager& AddOfferSpawner(Object& root, Scene::MainScene::UI::MainSceneUIManager& ui)
{
    auto& spawner = root.AddChild("RVEventManager").Add<RVEventManager>();
    spawner.mainSceneUIManager = ui;
    // The bribe prop is left out: it would stand for good, and its decline takes an uncaught player's loot.
    spawner.m_adsBehaviours = {MoneyProp()};
    spawner.m_clickableAdBehaviours = {MoneyBubble(), TaskBubble(), FlyingBubble()};
    return spawner;
}

}  // namespace Quillo::Content
