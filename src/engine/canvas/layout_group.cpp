/*
 * Places the active children of an object in a row, column or grid. While enabled, a group is
 * registered with the CanvasSystem; ArrangeIfChanged compares a signature of the children and
 * calls Arrange when it differs or the group is stale. Arrange settles nested groups, lets the
 * group fit its content, and only then positions the items in the inner rectangle.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/canvas_system.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

void PutAt(RectTransform& item, Vec2 bottomLeft)
{
    // The local position is that of the pivot: an item 100 wide with pivot 0.5 and its left edge
    // at 20 goes to 70.
    item.GetTransform().SetLocalPosition({bottomLeft + item.Size() * item.Pivot(), 0});
}

}  // namespace

void LayoutGroup::OnEnable()
{
    m_isStale = true;
    GetSystem<CanvasSystem>().Add(*this);
}

void LayoutGroup::OnDisable() { GetSystem<CanvasSystem>().Remove(*this); }

bool LayoutGroup::ArrangeIfChanged()
{
    // The signature covers only which children are active and their order. A new size or spacing
    // does not alter it and needs Invalidate to count here.
    if (!m_isStale && m_signature == ChildrenSignature())
        return false;
    Arrange();
    return true;
}

void LayoutGroup::Arrange()
{
    std::vector<RectTransform*> items;
    for (const Object* child : GetObject().Children()) {
        RectTransform* item = child->IsActiveSelf() ? child->Find<RectTransform>() : nullptr;
        if (!item || item->m_ignoresLayout)
            continue;
        // A nested group may resize itself, so it goes before its size is read below.
        if (LayoutGroup* nested = child->Find<LayoutGroup>())
            nested->ArrangeIfChanged();
        items.push_back(item);
    }

    if (m_kind == Kind::Grid)
        ArrangeGrid(items);
    else
        ArrangeLine(items, m_kind == Kind::Row ? 0 : 1);
    m_signature = ChildrenSignature();
    m_isStale = false;
}

/// Changes when a child comes, goes, moves among its siblings or is switched.
uint64_t LayoutGroup::ChildrenSignature() const
{
    constexpr uint64_t kPrime = 0x100000001B3;
    uint64_t signature = 1;
    for (const Object* child : GetObject().Children()) {
        // The rotation makes the order count, so swapping two siblings changes the result.
        if (child->IsActiveSelf())
            signature = (std::rotl(signature, 17) ^ child->GetLifetime().Key()) * kPrime;
    }
    return signature;
}

void LayoutGroup::FitTo(Vec2 content)
{
    const Vec2 padded = content + Vec2(m_padding.left + m_padding.right, m_padding.bottom + m_padding.top);
    GetRect().SetSize(glm::mix(GetRect().Size(), padded, glm::bvec2(m_fitsWidth, m_fitsHeight)));
}

Rect LayoutGroup::InnerRect() const
{
    const Rect rect = GetRect().LocalRect();
    return {rect.min + Vec2(m_padding.left, m_padding.bottom), rect.max - Vec2(m_padding.right, m_padding.top)};
}

void LayoutGroup::ArrangeLine(const std::vector<RectTransform*>& items, int axis)
{
    const int across = 1 - axis;
    Vec2 content;
    content[axis] = m_spacing[axis] * float(std::max(int(items.size()) - 1, 0));
    float shares = 0;
    for (const RectTransform* item : items) {
        shares += item->m_flexible;
        content[axis] += item->m_flexible > 0 ? 0 : item->Size()[axis];
        content[across] = std::max(content[across], item->Size()[across]);
    }
    FitTo(content);

    const Rect inner = InnerRect();
    // With 300 inside, spacing 10, one fixed item of 100 and two flexible ones of 1 and 3, the
    // content is 120 and the spare 180, shared as 45 and 135.
    const float spare = inner.Size()[axis] - content[axis];
    // A column is measured from the top while alignment counts from the bottom, hence the 1 - y.
    // Flexible items use up the spare, so nothing leads.
    const float lead = shares > 0 ? 0 : spare * (axis == 0 ? m_alignment.x : 1 - m_alignment.y);
    float used = lead;
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        if (item->m_flexible > 0) {
            size[axis] = std::max(spare, 0.0f) * item->m_flexible / shares;
            item->SetSize(size);
        }
        Vec2 corner = inner.min + (inner.Size() - size) * m_alignment;
        corner[axis] = axis == 0 ? inner.min.x + used : inner.max.y - used - size.y;
        PutAt(*item, corner);
        used += size[axis] + m_spacing[axis];
    }
}

void LayoutGroup::ArrangeGrid(const std::vector<RectTransform*>& items)
{
    Vec2 cell;
    for (const RectTransform* item : items)
        cell = glm::max(cell, item->Size());
    const int count = int(items.size());
    const int columns = std::max(m_columns, 1);
    const Vec2 pitch = cell + m_spacing;
    // Rows are rounded up: 7 items in 3 columns make 3. The clamp keeps an empty grid from a
    // negative height.
    const Vec2 content = glm::max(pitch * Vec2(columns, (count + columns - 1) / columns) - m_spacing, 0.0f);
    FitTo(content);

    const Rect inner = InnerRect();
    // The bottom left corner of the top left cell; later rows step down from it.
    const Vec2 firstCell = inner.min + (inner.Size() - content) * m_alignment + Vec2(0, content.y - cell.y);
    for (int i = 0; i < count; ++i)
        PutAt(*items[i], firstCell + pitch * Vec2(i % columns, -(i / columns)) + (cell - items[i]->Size()) * 0.5f);
}

}  // namespace Quillo
