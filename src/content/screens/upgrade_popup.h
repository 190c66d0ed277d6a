#pragma once

#include "game/ui/main_scene/upgrades/upgrade_popup.h"

namespace Quillo::Content {

/// A sheet over the foot of the screen. The city stays in sight above it, and the player can walk away.
Scene::MainScene::UI::UpgradePopup& AddUpgradePopup(Object& layer);

/// A hand whose fingertip rests on the middle of its parent.
Template<> PointingHand();

}  // namespace Quillo::Content
