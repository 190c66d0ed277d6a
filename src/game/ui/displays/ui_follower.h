#pragma once

#include "engine/canvas/board.h"
#include "engine/canvas/rect_transform.h"

#include <optional>

namespace Quillo {

namespace IndicatorsUtilities {

/// Where the main camera shows a point of the world, in canvas pixels. None without a camera, or for a point that
/// lies in the camera's own plane.
std::optional<Vec2> WorldToUI(Vec3 position);

}  // namespace IndicatorsUtilities

/// Keeps an element of the interface over an object of the world. The element is a world board: the board layout
/// may move it aside from where it follows, and the follower keeps that shift.
class UIFollower final : public Element {
public:
    /// Makes `widget` a board over the world that follows.
    static UIFollower& AddTo(Object& widget);

    Handle<Transform> transformToFollow;  ///< Without one the element stays where it is.
    Vec3 m_worldOffset;
    Vec2 m_pixelOffset;
    // The world axes along which it trails behind.
    bool lerpX = false;
    bool lerpY = false;
    bool lerpZ = false;
    float m_lerpSpeed = 1;  ///< 0..1: the share of its lag that it makes up each frame.

    void SetWorldOffset(Vec3 offset) { m_worldOffset = offset; }
    void SetPixelOffset(Vec3 offset) { m_pixelOffset = offset; }
    /// Follows `target` from now on, and its board belongs to the target.
    void Follow(Transform* target);
    /// Its board keeps clear of the figure of `owner` in place of the target's; of the target's again for null.
    void BelongTo(Transform* owner);

    /// An instant placement neither trails nor counts as a sample.
    void UpdateFollow(bool instant);

private:
    void OnEnable() override { UpdateFollow(true); }
    void OnLateUpdate() override { UpdateFollow(false); }

    float Smooth(float current, std::optional<float>& last) const;

    Handle<Board> m_board;
    std::optional<float> m_lastX;
    std::optional<float> m_lastY;
    std::optional<float> m_lastZ;
};

}  // namespace Quillo
