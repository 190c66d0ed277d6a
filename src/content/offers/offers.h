#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class AWorldAdBehaviour;
class AClickAdBehaviour;
class RVEventManager;
}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {
class MainSceneUIManager;
}

/// The rewarded offers that come now and then: props on the street and bubbles on the game panel.
namespace Quillo::Content {

/// An open case of cash beside piles of notes, offering a share of the highest tile price.
Template<AWorldAdBehaviour> MoneyProp();
/// A wad of notes for a cop, which offers a bribe at every visit.
Template<AWorldAdBehaviour> BribeProp();

/// Beside the Money and the Task slot; and one that flies across the screen with cash.
Template<AClickAdBehaviour> MoneyBubble();
Template<AClickAdBehaviour> TaskBubble();
Template<AClickAdBehaviour> FlyingBubble();

/// The spawner, with the money prop and the three bubbles to draw from.
RVEventManager& AddOfferSpawner(Object& root, Scene::MainScene::UI::MainSceneUIManager& ui);

}  // namespace Quillo::Content
