#pragma once

#include "game/ui/main_scene/ad_popup.h"

namespace Quillo::Content {

/// A card in the middle of the screen, over a backdrop that takes every touch: the offer's headline on a red ribbon,
/// its picture, a line on what a claim does, the claim button and, below, the decline.
Scene::MainScene::UI::AdPopup& AddAdPopup(Object& layer);

}  // namespace Quillo::Content
