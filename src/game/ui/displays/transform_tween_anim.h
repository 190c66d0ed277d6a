#pragma once

#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {

/// Shows and hides its object, of the world or of the interface, by growing and shrinking it. A hidden object is
/// inactive once it has shrunk.
class TransformTweenAnim final : public Component {
public:
    float m_finalScale = 1;
    float m_tweenInTime = 0.3f;  ///< Seconds.
    Ease m_easeInType = Ease::OutQuint;
    float m_tweenOutTime = 0.3f;  ///< Seconds.
    Ease m_easeOutType = Ease::OutQuint;
    float m_tweenDelay = 0;  ///< Seconds before either.
    // The axes that it scales; the others keep their size.
    bool m_doX = true;
    bool m_doY = true;
    bool m_doZ = true;

    bool Shown() const { return m_shown; }
    /// Does nothing unless that is a change.
    void SetShown(bool shown);
    /// An instant call takes effect even when it is no change.
    void Show(bool show, bool instant);

private:
    void OnDestroy() override { m_scaleTween.Kill(); }

    Vec3 ScaleAt(float size) const;
    Vec3 TargetScale() const { return ScaleAt(m_shown ? m_finalScale : 0); }

    Tween m_scaleTween;
    bool m_shown = true;
};

}  // namespace Quillo
