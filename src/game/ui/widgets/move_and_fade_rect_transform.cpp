/*
 * Moves an element between a hidden and a shown state, at once or by tweens for alpha and
 * position. SetVisible records the wish, kills running tweens and then jumps or tweens to the
 * target. Showing activates the object and restores pointer blocking at the start, while hiding
 * leaves both until the end, so the element stays active as it goes. The finish callback hangs on
 * the fade if there is a canvas group, else on the move.
 */
#include "game/ui/widgets/move_and_fade_rect_transform.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/object.h"

namespace Quillo {

void MoveAndFadeRectTransform::SetVisible(bool visible, bool instant)
{
    m_isVisible = visible;
    StopTweens();
    if (visible)
        MatchPointerBlocking();

    const float alpha = visible ? 1 : 0;
    // The bool serves as the index: false is 0, the hidden pose, and true is 1, the shown one.
    const Vec2 position = PosesArray()[visible];
    if (instant)
        JumpTo(alpha, position);
    else
        TweenTo(alpha, position);
}

const std::array<Vec2, 2>& MoveAndFadeRectTransform::PosesArray()
{
    // The poses are read once, since a later call may find the element away from its shown
    // position. Standing at (0, 0) with an offset of (0, -200), it gets (0, -200) as hidden and
    // (0, 0) as shown.
    if (!m_posesArray) {
        const Vec2 shown = m_rectTfm->AnchoredPosition();
        m_posesArray = {shown + m_HideOffset, shown};
    }
    return *m_posesArray;
}

void MoveAndFadeRectTransform::StopTweens()
{
    m_fadeTween.Kill();
    m_moveTween.Kill();
}

void MoveAndFadeRectTransform::JumpTo(float alpha, Vec2 position)
{
    if (UseFadeTween())
        m_canvasGroup->m_alpha = alpha;
    if (UseMoveTween())
        m_rectTfm->SetAnchoredPosition(position);
    MatchActiveState();
    MatchPointerBlocking();
}

void MoveAndFadeRectTransform::TweenTo(float alpha, Vec2 position)
{
    if (m_isVisible)
        MatchActiveState();
    if (UseFadeTween())
        m_fadeTween = Tweens::Fade(m_canvasGroup, alpha, m_duration).SetEase(Ease::Linear);
    if (UseMoveTween())
        m_moveTween = Tweens::AnchoredMove(m_rectTfm, position, m_duration).SetEase(m_easeType);
    (UseFadeTween() ? m_fadeTween : m_moveTween).OnComplete(this, &MoveAndFadeRectTransform::OnTweenComplete);
}

void MoveAndFadeRectTransform::OnTweenComplete()
{
    MatchActiveState();
    MatchPointerBlocking();
    onTweenFinishAction();
}

void MoveAndFadeRectTransform::MatchPointerBlocking()
{
    if (!m_canvasGroup)
        return;
    // The authored flag must be saved before the first write below overwrites it. An element
    // authored not to block pointers then never starts to block them when shown.
    if (!m_blocksPointerWhenShown)
        m_blocksPointerWhenShown = m_canvasGroup->m_blocksPointer;
    m_canvasGroup->m_blocksPointer = m_isVisible && *m_blocksPointerWhenShown;
}

void MoveAndFadeRectTransform::MatchActiveState()
{
    if (m_setActiveFalseWhenNotVisible)
        GetObject().SetActive(m_isVisible);
}

}  // namespace Quillo
