#pragma once

#include "engine/canvas/canvas.h"
#include "engine/motion/tween.h"

#include <optional>

namespace Quillo {

/// Shows and hides an element by sliding it, fading it, or both. It must stand at its shown position when it is
/// first shown or hidden. Once hidden, a pointer passes through it.
class MoveAndFadeRectTransform final : public Component {
public:
    Handle<CanvasGroup> m_canvasGroup;  ///< Without one it does not fade.
    Handle<RectTransform> m_rectTfm;
    Vec2 m_HideOffset;  ///< Canvas pixels from the shown position; at zero it does not move.
    Ease m_easeType = Ease::OutQuad;
    float m_duration = 0.5f;  ///< Seconds.
    bool m_setActiveFalseWhenNotVisible = false;

    /// At the end of a slide or a fade; an instant change has neither.
    Callback<> onTweenFinishAction;

    void SetVisible(bool visible, bool instant = false);
    /// Only index 1 means shown.
    void SetVisible(int posIndex, bool instant = false) { SetVisible(posIndex == 1, instant); }
    /// What was last asked for.
    bool IsVisible() const { return m_isVisible; }

    /// The hidden and the shown anchored position, fixed at the first call.
    const std::array<Vec2, 2>& PosesArray();
    bool UseMoveTween() const { return LengthSquared(m_HideOffset) >= 1e-10f; }
    bool UseFadeTween() const { return m_canvasGroup; }

private:
    void OnDestroy() override { StopTweens(); }

    void StopTweens();
    void JumpTo(float alpha, Vec2 position);
    void TweenTo(float alpha, Vec2 position);
    void OnTweenComplete();
    void MatchActiveState();
    void MatchPointerBlocking();

    Tween m_fadeTween;
    Tween m_moveTween;
    std::optional<std::array<Vec2, 2>> m_posesArray;
    bool m_isVisible = false;
    std::optional<bool> m_blocksPointerWhenShown;  ///< As authored, read at the first change.
};

}  // namespace Quillo
