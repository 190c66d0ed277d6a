#pragma once

#include "game/ui/main_scene/interact_popup.h"

namespace Quillo::Content {

/// A big button that floats between the player and the joystick, with the zone's icon on it, and over it the room
/// where an event's own content stands. Nothing dims the city: the player walks away to decline.
Scene::MainScene::UI::InteractPopup& AddInteractPopup(Object& layer);

}  // namespace Quillo::Content
