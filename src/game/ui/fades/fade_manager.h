#pragma once

#include "game/core/containers/singleton.h"
#include "game/ui/fades/fade_effects.h"

namespace Quillo {

/// The cover behind which teleports, world changes and minigames happen.
class FadeManager final : public Singleton<FadeManager> {
public:
    Handle<BaseFadeEffect> m_fadeEffect;

    /// Covers the screen.
    static void FadeIn(float fadeTime, Callback<> onComplete = {}, bool blockRaycast = true)
    {
        Instance()->m_fadeEffect->FadeIn(fadeTime, std::move(onComplete), blockRaycast);
    }

    /// Reveals it.
    static void FadeOut(float fadeTime, Callback<> onComplete = {}, bool blockRaycast = true)
    {
        Instance()->m_fadeEffect->FadeOut(fadeTime, std::move(onComplete), blockRaycast);
    }

    static void ShowBlackScreen() { Instance()->m_fadeEffect->ShowBlackScreen(); }
};

}  // namespace Quillo
