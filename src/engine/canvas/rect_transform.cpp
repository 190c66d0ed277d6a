/*
 * Computes a rectangle from its anchors, pivot and extra size, and keeps the rectangles below it
 * in step. Sizes are derived on demand by asking the parent, while positions are stored in the
 * objects' poses. Changes therefore go through Reshape or SetSize, which measure the rectangle
 * before and after and let SpreadChange move the children by the difference.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/layout_group.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

void InvalidateLayoutOf(const Object* object)
{
    if (LayoutGroup* layout = object ? object->Find<LayoutGroup>() : nullptr)
        layout->Invalidate();
}

}  // namespace

void RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    Reshape(anchor, anchor, pivot, size, position);
}

void RectTransform::Stretch(Insets insets, Vec2 anchorMin, Vec2 anchorMax)
{
    const Vec2 low{insets.left, insets.bottom};
    const Vec2 high{insets.right, insets.top};
    // In a parent 200 wide, insets of 10 left and 30 right with a centred pivot give an extra size
    // of -40 and a position of 10 - 20 = -10. The width is 160, the pivot stands at 90, and the
    // rectangle runs from 10 to 170.
    Reshape(anchorMin, anchorMax, m_pivot, -low - high, low - (low + high) * m_pivot);
}

// The anchored position is read before the anchors change, so the object moves along with its new
// anchor point.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { Reshape(min, max, m_pivot, m_extraSize, AnchoredPosition()); }

void RectTransform::SetPivot(Vec2 pivot) { Reshape(m_anchorMin, m_anchorMax, pivot, m_extraSize, AnchoredPosition()); }

Vec2 RectTransform::AnchoredPosition() const
{
    return Vec2(GetTransform().LocalPosition()) - AnchorPointWithin(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    GetTransform().SetLocalPosition({AnchorPointWithin(ParentRect()) + position, 0});
}

Vec2 RectTransform::Size() const
{
    // Equal anchors span nothing of the parent, so the walk up the hierarchy can end here.
    return m_anchorMin == m_anchorMax ? m_extraSize : ParentRect().Size() * (m_anchorMax - m_anchorMin) + m_extraSize;
}

void RectTransform::SetSize(Vec2 size)
{
    if (size == Size())
        return;
    const Rect before = LocalRect();
    m_extraSize = size - ParentRect().Size() * (m_anchorMax - m_anchorMin);
    SpreadChange(before, LocalRect());
}

Rect RectTransform::LocalRect() const { return RectWithin(m_anchorMin == m_anchorMax ? Rect() : ParentRect()); }

Rect RectTransform::ToScreen(const Rect& rect) const
{
    Bounds bounds;
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
        bounds.Grow(GetTransform().PointToWorld({corner, 0}));
    return {bounds.min, bounds.max};
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const { return GetTransform().PointToLocal({point, 0}); }

bool RectTransform::ContainsScreenPoint(Vec2 point) const
{
    const Vec3 scale = GetTransform().WorldScale();
    // The scale is tested first, because a pose flattened to nothing has no inverse to bring the
    // point back with.
    return std::abs(scale.x * scale.y) > 1e-6f && LocalRect().Contains(ScreenToLocal(point));
}

Rect RectTransform::ParentRect() const
{
    const Object* parent = GetObject().Parent();
    const RectTransform* rect = parent ? parent->Find<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

Rect RectTransform::RectWithin(const Rect& parent) const
{
    const Vec2 size = parent.Size() * (m_anchorMax - m_anchorMin) + m_extraSize;
    // The pivot is the origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
    return {-size * m_pivot, size * (1.0f - m_pivot)};
}

Vec2 RectTransform::AnchorPointWithin(const Rect& parent) const
{
    // The pivot picks the place between the anchors: with anchors at 0.25 and 0.75 of a parent
    // from 0 to 400, a pivot of 0 gives 100 and one of 0.5 gives 200.
    return parent.min + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

void RectTransform::Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 extraSize, Vec2 position)
{
    const Rect before = LocalRect();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_pivot = pivot;
    m_extraSize = extraSize;
    // Must follow the new anchors and pivot, which decide where the position is measured from.
    SetAnchoredPosition(position);
    SpreadChange(before, LocalRect());
}

void RectTransform::SpreadChange(const Rect& before, const Rect& after)
{
    // Ends the recursion at children whose anchors coincide, as their rectangle does not depend on
    // the parent's. A mere move stops here too.
    if (before.min == after.min && before.max == after.max)
        return;

    InvalidateLayoutOf(&GetObject());
    InvalidateLayoutOf(GetObject().Parent());
    for (Object* child : GetObject().Children()) {
        if (RectTransform* rect = child->Find<RectTransform>()) {
            // When the parent's right edge goes from 100 to 150, a child anchored there shifts by
            // 50 and keeps its anchored position.
            const Vec2 shift = rect->AnchorPointWithin(after) - rect->AnchorPointWithin(before);
            child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
            rect->SpreadChange(rect->RectWithin(before), rect->RectWithin(after));
        }
    }
}

RectTransform& Element::GetRect() const
{
    if (!m_rect)
        m_rect = GetObject().GetOrAdd<RectTransform>();
    return *m_rect;
}

}  // namespace Quillo
