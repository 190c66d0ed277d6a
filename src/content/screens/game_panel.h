#pragma once

#include "game/ui/main_scene/game_panel.h"

namespace Quillo::Content {

/// The heads-up display: buttons at the top right, the buff slots down the left under the counters, the city banner
/// over the upper middle. The lower part of the screen is left to the joystick.
Scene::MainScene::UI::GamePanel& AddGamePanel(Object& layer);

}  // namespace Quillo::Content
