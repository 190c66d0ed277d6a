/*
 * Plays one looping sequence from the start: fade and growth run side by side, then comes the
 * rest, so the default values give a cycle of 0.6 + 0.5 = 1.1 seconds.
 */
#include "game/ui/fades/scale_repeat_fade.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/object.h"

namespace Quillo {

void ScaleRepeatFade::OnStart()
{
    scaleSequence = Tweens::Sequence(this)
                        .Append(Tweens::Fade(m_group, 0, m_duration).SetEase(Ease::OutSine))
                        .Join(Tweens::Scale(&GetTransform(), m_scale, m_duration).SetEase(Ease::OutSine))
                        .AppendInterval(m_loopDelay)
                        .SetLoops(kForever);
}

}  // namespace Quillo
