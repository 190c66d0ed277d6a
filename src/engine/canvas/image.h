#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"

#include <optional>

namespace Quillo {

/// A rounded box that the shader works out, sharp at any size. Its face has the image's colour, and its lip a
/// shade of that. Lengths are canvas pixels.
struct BoxStyle {
    float radius = 0;  ///< Held to half the shorter side, so a large one gives a pill or a disc.
    float outline = 0;
    Color outlineColor = kBlack;
    float lip = 0;          ///< Height of the darker band along the bottom.
    float gradient = 0;     ///< -1..1: how much lighter the face is at the top.
    float gloss = 0;        ///< 0..1: strength of the highlight inside the top edge.
    float softness = 0;     ///< Width of a blurred edge, for shadows and glows.
    bool isHollow = false;  ///< Only the outline is drawn, in the image's colour.
};

/// Which part of an image shows while its fill is below 1.
enum class FillMode {
    None,
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    Clockwise,  ///< From twelve o'clock.
    Anticlockwise,
    Bar,  ///< From the left, but narrowed instead of cut, so that it keeps its rounded end.
};

/// A sprite, a rounded box or, with neither, a flat rectangle. A sprite with a border is sliced. To show a whole
/// texture or a part of one, give it a Sprite of that texture and uv rectangle.
class Image : public Graphic {
public:
    Sprite m_sprite;
    std::optional<BoxStyle> m_box;   ///< Drawn when there is no sprite.
    bool m_preservesAspect = false;  ///< Such an image is a picture: without a sprite it draws nothing.
    FillMode m_fillMode = FillMode::None;
    float m_fill = 1;  ///< 0..1.

    void Paint(Painter& painter) const override;

protected:
    /// The largest rectangle of the sprite's shape inside the element's own, placed by the pivot.
    Rect AspectRect() const;

private:
    void PaintSliced(Painter& painter, const Rect& rect) const;
};

}  // namespace Quillo
