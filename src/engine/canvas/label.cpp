/*
 * Lays out text lazily and paints it as glyph quads. SetText drops the cached layout and may
 * resize the rectangle; Layout rebuilds it when next asked.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"

namespace Quillo {
namespace {

// Stands in for the infinite default of m_maxFittedWidth, so that a layout gets a finite box.
constexpr float kWidestText = 1e6f;

}  // namespace

void Label::SetText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_layout.reset();

    // Per axis, mix takes the preferred size where the flag is set and keeps the present one
    // elsewhere.
    if (m_fitsWidth || m_fitsHeight)
        GetRect().SetSize(glm::mix(GetRect().Size(), PreferredSize(), glm::bvec2(m_fitsWidth, m_fitsHeight)));
}

Vec2 Label::PreferredSize() const
{
    TextStyle style = m_style;
    style.minScale = 1;
    const float width = m_fitsWidth ? std::min(m_maxFittedWidth, kWidestText) : GetRect().Size().x;
    const Vec2 size = TextLayout(m_text, style, {{}, {width, 0}}).Size();
    return {std::min(size.x, m_maxFittedWidth), size.y};
}

const TextLayout& Label::Layout() const
{
    const Rect box = GetRect().LocalRect();
    // Style and rectangle can change without notice, so they are compared on each call. The colour
    // is applied only in Paint and needs no new layout.
    if (!m_layout || m_layoutStyle != m_style || m_layoutBox.min != box.min || m_layoutBox.max != box.max) {
        m_layout.emplace(m_text, m_style, box);
        m_layoutStyle = m_style;
        m_layoutBox = box;
    }
    return *m_layout;
}

void Label::Paint(Painter& painter) const
{
    Layout().ForEachQuad(m_color, [&painter](const TextLayout::Quad& quad) {
        std::array<OverlayVertex, 4> corners = QuadCorners(quad.rect, quad.uv, quad.color);
        for (OverlayVertex& corner : corners)
            corner.channels[0] = {0, 0, quad.edge, Font::FieldPerU()};
        painter.Polygon(corners, Brush::Glyph, Font::Atlas().get());
    });
}

}  // namespace Quillo
