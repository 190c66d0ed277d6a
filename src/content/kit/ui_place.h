#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_list.h"
#include "engine/scene/object.h"

/// The interface kit. Each function adds an element to a parent, at a Spot, and returns what its screen may need:
///
///     Object& card = Ui::AddCard(screen, "Offer", Ui::Centered({860, 900}));
///     Ui::AddText(card, "Double cash", Ui::kBody, Ui::Pinned(Anchor::kTop, {0, -120}, {760, 80}));
///     Ui::AddButton(card, "ClaimBtn", Ui::kGreen, "Claim", Ui::Pinned(Anchor::kBottom, {0, 60}, Ui::kButtonSize));
///
/// Lengths are canvas pixels. Build a screen while its root is dormant, so that what is returned can still be tuned.
namespace Quillo::Content::Ui {

// The margins of the screen that hold nothing to read or press.
inline constexpr float kSafeTop = 110;
inline constexpr float kSafeBottom = 60;
inline constexpr float kSafeSide = 32;

inline constexpr float kTouchSize = 130;
inline constexpr float kTouchGap = 22;

/// Where an element lies within its parent. It turns and scales about its middle unless it is given a pivot.
struct Spot {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offsetMin;  ///< Of the bottom left corner, from the lower anchor.
    Vec2 offsetMax;  ///< Of the top right corner, from the upper anchor.
    Vec2 pivot = Anchor::kCenter;

    /// The same place. The pivot also stays put when the element fits itself to its contents.
    Spot Pivoted(Vec2 point) const { return {anchorMin, anchorMax, offsetMin, offsetMax, point}; }
};

/// Its own `anchor` point lies `offset` from the parent's: pinned at the top right, both top right corners meet.
Spot Pinned(Vec2 anchor, Vec2 offset, Vec2 size);
/// Its middle lies `offset` from the parent's `anchor` point: for what overlaps an edge.
Spot Astride(Vec2 anchor, Vec2 offset, Vec2 size);
/// Also for the children of a row, column or grid, where only the size counts.
Spot Centered(Vec2 size, Vec2 offset = {});
Spot Filling(Insets insets = {});
/// The parent's width less `side` at either end, `gap` from its top or bottom edge.
Spot TopBand(float gap, float height, float side = 0);
Spot BottomBand(float gap, float height, float side = 0);

/// Gives an object that exists already, such as a template's root, its rectangle.
RectTransform& Place(Object& object, const Spot& spot);

/// An element that draws nothing.
Object& AddNode(Object& parent, std::string name, const Spot& spot = Filling());
/// As AddNode(), but it stays dormant while `fill` runs.
Object& BuildNode(Object& parent, std::string name, const Spot& spot, const std::function<void(Object&)>& fill);

Object& AddCanvas(Object& parent, std::string name, int sortOrder = 0);
/// Fills its parent, and fades and gates as one.
CanvasGroup& AddLayer(Object& parent, std::string name);

/// Each centres its children; add them to the group's object.
LayoutGroup& AddRow(Object& parent, std::string name, const Spot& spot, float spacing = kTouchGap);
LayoutGroup& AddColumn(Object& parent, std::string name, const Spot& spot, float spacing = kTouchGap);
LayoutGroup& AddGrid(Object& parent, std::string name, const Spot& spot, int columns, float spacing = kTouchGap);

/// A vertical list whose content is a column, or a grid of several, that grows with its children.
ScrollList& AddScrollList(Object& parent, std::string name, const Spot& spot, int columns = 1);

}  // namespace Quillo::Content::Ui
