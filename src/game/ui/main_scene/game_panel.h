#pragma once

#include "game/ui/ui_panel.h"

namespace Quillo::Scene::MainScene::UI {

/// The heads-up display, and the root of the main scene's panels.
class GamePanel final : public Quillo::UI::AUIPanel {
public:
    /// The back key never leaves the game.
    bool OnBackAction() override { return false; }
};

}  // namespace Quillo::Scene::MainScene::UI
