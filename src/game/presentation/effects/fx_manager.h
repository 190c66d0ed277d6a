#pragma once

#include "engine/base/event.h"
#include "game/core/containers/singleton.h"

namespace Quillo {

/// The scene's effects. Its fades are named for the scene and not for the cover: FadeIn() reveals.
class FXManager final : public Singleton<FXManager> {
public:
    static inline StaticEvent<> onFadeInFinishedAction;  ///< Emptied when it is raised.

    void ShowBlackScreen();
    /// Reveals the scene after `delay` seconds.
    void FadeIn(float delay);

private:
    Routine FadeInCR(float delay);
};

}  // namespace Quillo
