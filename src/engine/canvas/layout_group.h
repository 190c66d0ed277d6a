#pragma once

#include "engine/canvas/rect_transform.h"

#include <vector>

namespace Quillo {

/// Arranges its active children by their own sizes, at the end of any frame in which they have changed. A child
/// gets its preferred size by fitting itself: a Label to its text, another group to its children.
class LayoutGroup final : public Element {
public:
    enum class Kind { Row, Column, Grid };

    Kind m_kind = Kind::Row;  ///< Rows run to the right, columns downwards, a grid row by row.
    Vec2 m_spacing;
    Insets m_padding;
    Vec2 m_alignment = Anchor::kCenter;
    int m_columns = 1;  ///< Of a grid, whose cells are as large as its largest child.
    /// Its own rectangle takes the size of what it holds.
    bool m_fitsWidth = false;
    bool m_fitsHeight = false;

    /// At once, nested groups first: for code that needs the result within the frame.
    void Arrange();
    void Invalidate() { m_isStale = true; }
    /// Whether it had to arrange.
    bool ArrangeIfChanged();

private:
    void OnEnable() override;
    void OnDisable() override;

    uint64_t ChildrenSignature() const;
    void FitTo(Vec2 content);
    Rect InnerRect() const;
    void ArrangeLine(const std::vector<RectTransform*>& items, int axis);
    void ArrangeGrid(const std::vector<RectTransform*>& items);

    uint64_t m_signature = 0;
    bool m_isStale = true;
};

}  // namespace Quillo
