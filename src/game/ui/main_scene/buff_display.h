#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"

namespace Quillo {
class Image;
struct Buff;
}  // namespace Quillo

namespace Quillo::UI {
class PushButton;
}

namespace Quillo::Scene::MainScene::UI {

/// The game panel's slot of one buff type. It opens in its column while the buff runs, and its gauges show the time
/// that is left.
class BuffDisplay final : public Component {
public:
    Handle<Quillo::UI::PushButton> button;  ///< Optional; the Speed slot's toggles the motorbike.
    std::vector<Handle<Image>> m_fillImgArray;
    Handle<RectTransform> m_layoutElement;  ///< Optional: the room that the slot takes in its column.
    Handle<RectTransform> m_container;      ///< Scaled from 0 to 1.
    float m_height = 180;                   ///< Canvas pixels, when open.

    /// Activates the slot and opens it. Its gauges follow from the next tick of `buff`, which may be null.
    void ShowBuff(const Buff* buff);
    /// Closes it, and deactivates it at the end.
    void HideBuff();
    /// Opens it at once, and gives it a jolt.
    void BounceBuff();
    void ChangeAvailability(bool value);
    /// Gauges are full when there is no total to measure by.
    void UpdateTimerAndFill(float current, float total);

    bool CanClick() const { return m_canClick; }
    /// Where the slot is heading: its width and height when open, a height of 0 when closed.
    Vec2 TargetSize() const { return m_currentPrefSize; }

private:
    void OnCreate() override;

    void SetPreferredSize(Vec2 size);
    TweenSequence Resize(Vec2 size, float scale);

    Tween m_showHideSeq;
    Vec2 m_currentPrefSize;
    bool m_canClick = false;
};

}  // namespace Quillo::Scene::MainScene::UI
