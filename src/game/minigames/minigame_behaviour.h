#pragma once

#include "engine/base/class_wide.h"
#include "engine/base/event.h"

namespace Quillo {

/// What the rest of the game may know of the minigames: whether one is being played.
class AMinigameBehaviour {
public:
    /// From the start of a minigame until it is closed.
    static inline ClassWide<bool> isInMinigame;
    /// Before the screen fades and before isInMinigame turns true.
    static inline StaticEvent<> onMinigameStart;
};

}  // namespace Quillo
