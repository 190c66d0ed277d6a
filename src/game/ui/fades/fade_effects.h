#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {

class Image;
class RectTransform;

/// A way to cover and to reveal the screen. Fading in covers it and fading out reveals it; a fade that another one
/// interrupts never calls back. This base is instant and invisible.
class BaseFadeEffect : public Component {
public:
    Handle<Object> m_blockModal;  ///< Swallows every touch on the interface while it is active.

    virtual void ShowBlackScreen() {}
    virtual void FadeIn(float /*fadeTime*/, Callback<> onComplete, bool /*blockRaycast*/) { onComplete(); }
    virtual void FadeOut(float /*fadeTime*/, Callback<> onComplete, bool /*blockRaycast*/) { onComplete(); }

protected:
    /// Makes `fade` the running one, in place of any other.
    void Run(Tween fade, bool blockRaycast, Callback<> onComplete);
    /// As Run(), and deactivates `layer` at the end unless the callback has begun another fade.
    void RunAndHide(Tween fade, bool blockRaycast, Callback<> onComplete, Handle<Object> layer);

    Tween m_tween;
    uint32_t m_coverCount = 0;  ///< Of the covers that were shown at once, with no tween to tell of them.
};

/// Fades one colour over the screen.
class SimpleFade final : public BaseFadeEffect {
public:
    Handle<Image> m_image;

    void FadeIn(float fadeTime, Callback<> onComplete, bool blockRaycast) override;
    void FadeOut(float fadeTime, Callback<> onComplete, bool blockRaycast) override;
};

/// An iris: a window in the shape of the logo that shrinks to nothing, or grows far beyond the screen.
class LogoFade final : public BaseFadeEffect {
public:
    Handle<RectTransform> m_verticalRectTransform;       ///< The whole layer.
    Handle<RectTransform> m_midHorizontalLayoutElement;  ///< The row that holds the window.
    Handle<RectTransform> m_logoLayoutElement;           ///< The window; all around it is covered.

    void ShowBlackScreen() override;
    void FadeIn(float fadeTime, Callback<> onComplete, bool blockRaycast) override;
    void FadeOut(float fadeTime, Callback<> onComplete, bool blockRaycast) override;

    void CheckInit();
    float GetTargetScale() const;
    void SetIconSize(float size);

private:
    void ShowAtSize(float size);
    Tween Resize(float from, float to, float duration);
};

}  // namespace Quillo
