#pragma once

#include "engine/scene/component.h"

namespace Quillo {

/// The base of a minigame's own screen, which the minigame panel holds while the game runs.
class MinigameUI : public Component {
public:
    /// Hides what must not show behind the result offer.
    virtual void HideUIAfterGame() = 0;

protected:
    MinigameUI() = default;
};

}  // namespace Quillo
