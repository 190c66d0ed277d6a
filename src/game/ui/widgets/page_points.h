#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/motion/tween.h"
#include "engine/scene/template.h"

namespace Quillo {

/// One dot under a paged list. Its inner dot grows while it marks the current page.
class PagePoint final : public Component {
public:
    Handle<RectTransform> m_inner;

    bool IsCurrent() const { return m_isCurrent; }
    void SetCurrent(bool isCurrent);

private:
    void OnDisable() override { Settle(); }
    void Settle();
    float InnerScale() const { return m_isCurrent ? 1 : 0; }

    Tween m_tweener;
    bool m_isCurrent = false;
};

/// The row of dots under a paged list.
class PagePointManager final : public Component {
public:
    Template<PagePoint> m_pointPrefab;
    std::vector<Handle<PagePoint>> m_points;  ///< Grows as needed; spare dots are hidden.

    void SetPageCount(int pageCount);
    /// An index outside the row marks none.
    void SetPageIndex(int pageIndex);
};

}  // namespace Quillo
