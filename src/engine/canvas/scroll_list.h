#pragma once

#include "engine/canvas/control.h"

#include <optional>

namespace Quillo {

/// A window on a longer child, which is dragged, glides on and springs back at its ends. Give it a RectMask.
class ScrollList final : public Control {
public:
    Handle<RectTransform> m_content;  ///< Pinned by its top edge, or by its left one in a horizontal list.
    bool m_isHorizontal = false;
    /// Of a vertical list with a RectMask: its window ends at the last row that it shows whole, and a glide comes to
    /// rest on a row's top edge, so that no row is cut in two while it rests. The rows are the content's children.
    bool m_showsWholeRows = false;

    /// 0 at the top or left end, 1 at the other.
    float Progress() const;
    /// Also stops the glide.
    void SetProgress(float progress);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    float Range() const;
    /// Along the list: the window, or as much of it as shows whole rows.
    float ShownLength() const;
    /// From the content's top edge, of each active row.
    std::vector<Vec2> RowSpans() const;
    float RowEdgeNear(float offset) const;
    float Offset() const;
    void SetOffset(float offset);
    float Along(Vec2 movement) const { return m_isHorizontal ? -movement.x : movement.y; }

    std::optional<int> m_finger;
    float m_dragged = 0;   ///< In this frame.
    float m_velocity = 0;  ///< Canvas pixels a second.
};

}  // namespace Quillo
