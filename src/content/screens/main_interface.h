#pragma once

#include "game/ui/main_scene/main_scene_ui_manager.h"

namespace Quillo::Content {

/// The main scene's canvas, with every panel, top canvas and popup.
Scene::MainScene::UI::MainSceneUIManager& AddMainInterface(Object& parent);

}  // namespace Quillo::Content
