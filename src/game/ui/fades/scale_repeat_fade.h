#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {

class CanvasGroup;

/// An endless pulse: the element grows and fades, rests, and begins again.
class ScaleRepeatFade final : public Component {
public:
    Handle<CanvasGroup> m_group;
    float m_scale = 2;
    float m_duration = 0.6f;   ///< Seconds.
    float m_loopDelay = 0.5f;  ///< Seconds of rest.

private:
    void OnStart() override;

    Tween scaleSequence;
};

}  // namespace Quillo
