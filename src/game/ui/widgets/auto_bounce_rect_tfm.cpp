/*
 * Loops a punch of the element's scale while enabled; with the defaults one round is 0.75 s of
 * rest, 0.8 s of bounce and 0.75 s of rest.
 */
#include "game/ui/widgets/auto_bounce_rect_tfm.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"

namespace Quillo {

void AutoBounceRectTfm::OnEnable()
{
    m_seq =
        Tweens::Sequence(this)
            .AppendInterval(m_delay / 2)
            .Append(Tweens::PunchScale(&m_rectTfm->GetTransform(), Vec3(m_punch), m_duration, m_vibrato, m_elasticity))
            .AppendInterval(m_delay / 2)
            .SetLoops(kForever);
}

void AutoBounceRectTfm::OnDisable()
{
    // The kill can land in the middle of a punch, so the scale is put back to 1, whatever it was
    // before.
    m_seq.Kill();
    if (m_rectTfm)
        m_rectTfm->GetTransform().SetLocalScale(1);
}

}  // namespace Quillo
