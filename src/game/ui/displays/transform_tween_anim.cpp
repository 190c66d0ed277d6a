/*
 * Scales an object in and out on the chosen axes and switches it off after the shrinking tween.
 */
#include "game/ui/displays/transform_tween_anim.h"

#include "engine/motion/tweens.h"
#include "engine/scene/object.h"

namespace Quillo {

void TransformTweenAnim::SetShown(bool shown)
{
    if (shown == m_shown)
        return;
    // This has to change before TargetScale() is called, which reads it to choose between the
    // final scale and 0.
    m_shown = shown;
    m_scaleTween.Kill();

    if (shown) {
        GetTransform().SetLocalScale(ScaleAt(0));
        GetObject().SetActive(true);
    }
    m_scaleTween = Tweens::Scale(&GetTransform(), TargetScale(), shown ? m_tweenInTime : m_tweenOutTime)
                       .SetEase(shown ? m_easeInType : m_easeOutType)
                       .SetDelay(m_tweenDelay);
    if (!shown)
        m_scaleTween.OnComplete(this, [this] { GetObject().SetActive(false); });
}

void TransformTweenAnim::Show(bool show, bool instant)
{
    if (!instant) {
        SetShown(show);
        return;
    }
    m_scaleTween.Kill();
    m_shown = show;
    GetObject().SetActive(show);
    GetTransform().SetLocalScale(TargetScale());
}

Vec3 TransformTweenAnim::ScaleAt(float size) const
{
    const Vec3 now = GetTransform().LocalScale();
    // With only X scaled, a size of 0 turns (2, 3, 4) into (0, 3, 4).
    return {m_doX ? size : now.x, m_doY ? size : now.y, m_doZ ? size : now.z};
}

}  // namespace Quillo
