#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

/// Points of a rectangle as shares of its size, from the bottom left: for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Margins in canvas pixels.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    static constexpr Insets Sides(float across, float along) { return {across, along, across, along}; }
};

/// The rectangle of an interface element, around its object's origin (the pivot).
///
/// The object's own pose stays the truth: it is moved, turned, scaled and tweened like any other, and its world
/// position is its place in canvas pixels. Anchors say how it follows when its parent's rectangle changes. A parent
/// without a rectangle counts as a point.
class RectTransform final : public Component {
public:
    bool m_ignoresLayout = false;  ///< The parent's LayoutGroup leaves it alone.
    float m_flexible = 0;          ///< Above 0, it takes this share of the spare room in a row or column.

    /// Pins `pivot` of a rectangle of `size` at `position` from the parent's `anchor`.
    void Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
    /// Spans the part of the parent between two anchors, less `insets`.
    void Stretch(Insets insets = {}, Vec2 anchorMin = Vec2(0), Vec2 anchorMax = Vec2(1));

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    /// Both keep the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// In its object's own space.
    Rect LocalRect() const;
    /// The upright box around it, in canvas pixels.
    Rect ScreenRect() const { return ToScreen(LocalRect()); }
    /// The upright box around a rectangle of its object's own space, in canvas pixels.
    Rect ToScreen(const Rect& local) const;
    Vec2 ScreenToLocal(Vec2 point) const;
    /// Never while it is scaled to nothing.
    bool ContainsScreenPoint(Vec2 point) const;

private:
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parent) const;
    Vec2 AnchorPointWithin(const Rect& parent) const;
    void Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 extraSize, Vec2 position);
    void SpreadChange(const Rect& before, const Rect& after);

    Vec2 m_anchorMin = Anchor::kCenter;
    Vec2 m_anchorMax = Anchor::kCenter;
    Vec2 m_pivot = Anchor::kCenter;
    Vec2 m_extraSize{100};  ///< Beyond the span of the anchors.
};

/// A component of an interface element.
class Element : public Component {
public:
    /// Its object's rectangle, which is added if there is none.
    RectTransform& GetRect() const;

private:
    mutable Handle<RectTransform> m_rect;
};

}  // namespace Quillo
