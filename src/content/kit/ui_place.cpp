/*
 * Turns simple descriptions of a place into a Spot, and makes the nodes, canvases and layouts that
 * stand there. A Spot holds two anchors, as fractions of the parent, and an offset from each, with
 * y pointing up. New objects get their rect through Place(), so a rule changed there reaches the
 * whole kit. AddLayout() does the common work of rows, columns and grids, and AddScrollList()
 * builds on those.
 */
#include "content/kit/ui_place.h"

namespace Quillo::Content::Ui {
namespace {

LayoutGroup& AddLayout(Object& parent, std::string name, const Spot& spot, LayoutGroup::Kind kind, float spacing)
{
    auto& layout = AddNode(parent, std::move(name), spot).Add<LayoutGroup>();
    layout.m_kind = kind;
    // The same distance serves both axes, which matters for a grid.
    layout.m_spacing = Vec2(spacing);
    return layout;
}

}  // namespace

// Shifts the box by its own size times the anchor, so that with no offset it lies inside the
// parent and touches the anchored edge. At the top right, {1, 1}, a size of {100, 40} spans -100
// to 0 and -40 to 0; at the centre the result equals Astride().
Spot Pinned(Vec2 anchor, Vec2 offset, Vec2 size)
{
    return {anchor, anchor, offset - size * anchor, offset + size * (1.0f - anchor)};
}

// Puts the middle of the box on the anchor. At a corner, {100, 40} spans -50 to 50 and -20 to 20,
// so three quarters of it lie outside the parent.
Spot Astride(Vec2 anchor, Vec2 offset, Vec2 size)
{
    return {anchor, anchor, offset - size * 0.5f, offset + size * 0.5f};
}

Spot Centered(Vec2 size, Vec2 offset) { return Astride(Anchor::kCenter, offset, size); }

// The second offset counts from the parent's top right corner, so insets there are negative.
// Negative insets make the node larger than its parent.
Spot Filling(Insets insets) { return {{0, 0}, {1, 1}, {insets.left, insets.bottom}, {-insets.right, -insets.top}}; }

// Offsets count down from the top edge: a gap of 10 and a height of 50 give -60 to -10. A negative
// gap lifts the band over the edge.
Spot TopBand(float gap, float height, float side) { return {{0, 1}, {1, 1}, {side, -gap - height}, {-side, -gap}}; }

Spot BottomBand(float gap, float height, float side) { return {{0, 0}, {1, 0}, {side, gap}, {-side, gap + height}}; }

RectTransform& Place(Object& object, const Spot& spot)
{
    auto& rect = object.GetOrAdd<RectTransform>();
    rect.SetPivot(spot.pivot);
    // Stretch() takes distances inwards from the four sides, so the right and top offsets change
    // sign: an inset of 10, stored as -10, becomes 10 again. An object that already has a rect is
    // simply placed anew.
    rect.Stretch({spot.offsetMin.x, spot.offsetMin.y, -spot.offsetMax.x, -spot.offsetMax.y}, spot.anchorMin,
                 spot.anchorMax);
    return rect;
}

Object& AddNode(Object& parent, std::string name, const Spot& spot)
{
    return Place(parent.AddChild(std::move(name)), spot).GetObject();
}

Object& BuildNode(Object& parent, std::string name, const Spot& spot, const std::function<void(Object&)>& fill)
{
    return Object::Build(std::move(name), &parent, [&](Object& node) {
        // The place comes first, because `fill` may read the node's size to work out its own
        // measures.
        Place(node, spot);
        fill(node);
    });
}

Object& AddCanvas(Object& parent, std::string name, int sortOrder)
{
    auto& canvas = AddNode(parent, std::move(name)).Add<Canvas>();
    canvas.m_sortOrder = sortOrder;
    canvas.FitScreen();
    return canvas.GetObject();
}

CanvasGroup& AddLayer(Object& parent, std::string name) { return AddNode(parent, std::move(name)).Add<CanvasGroup>(); }

LayoutGroup& AddRow(Object& parent, std::string name, const Spot& spot, float spacing)
{
    return AddLayout(parent, std::move(name), spot, LayoutGroup::Kind::Row, spacing);
}

LayoutGroup& AddColumn(Object& parent, std::string name, const Spot& spot, float spacing)
{
    return AddLayout(parent, std::move(name), spot, LayoutGroup::Kind::Column, spacing);
}

LayoutGroup& AddGrid(Object& parent, std::string name, const Spot& spot, int columns, float spacing)
{
    LayoutGroup& grid = AddLayout(parent, std::move(name), spot, LayoutGroup::Kind::Grid, spacing);
    grid.m_columns = columns;
    return grid;
}

ScrollList& AddScrollList(Object& parent, std::string name, const Spot& spot, int columns)
{
    Object& window = AddNode(parent, std::move(name), spot);
    // Starts with no height on the window's top edge. The pivot is at the top too, so the content
    // grows downwards as m_fitsHeight stretches it round its children.
    const Spot top = TopBand(0, 0).Pivoted(Anchor::kTop);
    LayoutGroup& content = columns > 1 ? AddGrid(window, "Content", top, columns) : AddColumn(window, "Content", top);
    content.m_fitsHeight = true;
    content.m_padding = Insets::Sides(0, kTouchGap);

    // Cuts off the content that reaches beyond the window.
    window.Add<RectMask>();
    auto& list = window.Add<ScrollList>();
    list.m_content = content.GetRect();
    return list;
}

}  // namespace Quillo::Content::Ui
