#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"

namespace Quillo {

/// Draws the eye to an element by bouncing it now and then, for as long as it is enabled.
class AutoBounceRectTfm final : public Component {
public:
    Handle<RectTransform> m_rectTfm;
    float m_punch = 0.5f;     ///< Added to the scale.
    float m_duration = 0.8f;  ///< Seconds of one bounce.
    int m_vibrato = 6;
    float m_elasticity = 0.6f;  ///< 0..1.
    float m_delay = 1.5f;       ///< Seconds of rest, half before each bounce and half after it.

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween m_seq;
};

}  // namespace Quillo
