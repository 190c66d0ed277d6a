#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class BasketBallMinigameUI;
class Object;
}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {
class MinigamePanel;
}

namespace Quillo::Content {

/// The panel over a running minigame: its quit button, the result banners and the backdrop of the result offer.
Scene::MainScene::UI::MinigamePanel& AddMinigamePanel(Object& layer);

/// The basketball screen: score, goal and clock at the top, the hint to swipe at the bottom.
Template<BasketBallMinigameUI> BasketballScreen();

}  // namespace Quillo::Content
