/*
 * Turns an Image's settings into polygons for the Painter. Paint settles the rectangle, then picks
 * a sliced sprite, a plain sprite, a box or a flat fill, in that order. Except for sliced sprites,
 * the fill becomes a Fan in the unit square, which PaintFan stretches over both the position and
 * uv rectangles, so that a partial fill cuts the picture instead of squashing it.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/painter.h"

namespace Quillo {
namespace {

/// Room around a box for its smoothed edge, in canvas pixels.
constexpr float kEdgeMargin = 2;

/// The part of the unit square that shows, as a fan.
struct Fan {
    // The radial case needs the most: the centre, the top, four corners of the square and the end
    // of the sweep.
    static constexpr size_t kMaxCorners = 7;

    void Add(Vec2 corner) { corners[count++] = corner; }

    std::array<Vec2, kMaxCorners> corners;
    size_t count = 0;
};

Fan RectFan(Vec2 min, Vec2 max) { return {{min, {min.x, max.y}, max, {max.x, min.y}}, 4}; }

// Sweeps from the top around the square's rim. The centre comes first because Painter builds its
// triangles from the first corner. Clockwise at 0.25 this gives the centre, the top, (1, 1) and
// (1, 0.5).
Fan RadialFan(float fill, float direction)
{
    const auto rim = [&](float turn) {
        const Vec2 ray{direction * std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
        // Scaling the longer component to 0.5 moves the point from a circle to the square's rim:
        // an eighth of a turn lands exactly on a corner.
        return Anchor::kCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    Fan fan{{Anchor::kCenter, Anchor::kTop}, 2};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // A corner equal to the fill is left out, as the last point falls there anyway.
        if (corner < fill)
            fan.Add(rim(corner));
    }
    fan.Add(rim(fill));
    return fan;
}

Fan FilledFan(FillMode mode, float fill)
{
    switch (mode) {
    case FillMode::FromLeft: return RectFan({0, 0}, {fill, 1});
    case FillMode::FromRight: return RectFan({1 - fill, 0}, {1, 1});
    case FillMode::FromBottom: return RectFan({0, 0}, {1, fill});
    case FillMode::FromTop: return RectFan({0, 1 - fill}, {1, 1});
    case FillMode::Clockwise: return RadialFan(fill, 1);
    case FillMode::Anticlockwise: return RadialFan(fill, -1);
    case FillMode::None:
    case FillMode::Bar: break;
    }
    return RectFan({0, 0}, {1, 1});
}

void PaintFan(Painter& painter, const Fan& fan, const Rect& rect, const Rect& uv, const OverlayVertex& pattern,
              Brush brush, const Texture* texture)
{
    std::array<OverlayVertex, Fan::kMaxCorners> corners;
    for (size_t i = 0; i < fan.count; ++i) {
        corners[i] = pattern;
        corners[i].position = rect.min + rect.Size() * fan.corners[i];
        corners[i].uv = uv.min + uv.Size() * fan.corners[i];
    }
    painter.Polygon(std::span(corners).first(fan.count), brush, texture);
}

void PaintBox(Painter& painter, const Fan& fan, const Rect& rect, const BoxStyle& box, Color color)
{
    const Vec2 half = rect.Size() * 0.5f;
    // The polygon is larger than the box so that its soft edge is not cut off: 100 by 40 with
    // softness 8 reaches 56 by 26 from the centre.
    const Vec2 reach = half + kEdgeMargin + box.softness * 0.5f;
    const Color rim = box.isHollow ? color.WithAlpha(1) : box.outlineColor;

    OverlayVertex pattern{.color = color};
    pattern.channels[0] = {0, 0, half};
    pattern.channels[1] = {rim.r, rim.g, rim.b, rim.a};
    pattern.channels[2] = {std::min({box.radius, half.x, half.y}), box.outline, box.lip, box.softness};
    pattern.channels[3] = {box.gradient, box.gloss, box.isHollow ? 0 : 1, 0};
    // The uv rectangle carries no texture coordinates here, but the offset from the box's centre
    // in canvas pixels.
    PaintFan(painter, fan, {rect.Center() - reach, rect.Center() + reach}, {-reach, reach}, pattern, Brush::Shape,
             nullptr);
}

}  // namespace

void Image::Paint(Painter& painter) const
{
    const float fill = m_fillMode == FillMode::None ? 1 : Clamp01(m_fill);
    Rect rect = m_preservesAspect ? AspectRect() : GetRect().LocalRect();
    if (fill == 0 || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    // A bar of 200 by 20 goes from 12 wide just above zero to 200 when full, and is 106 at one
    // half. FilledFan then leaves it whole.
    if (m_fillMode == FillMode::Bar)
        rect.max.x = rect.min.x + Lerp(std::min(rect.Size().x, rect.Size().y) * 0.6f, rect.Size().x, fill);

    const Fan fan = FilledFan(m_fillMode, fill);
    if (m_sprite && m_sprite.border != Vec4(0))
        PaintSliced(painter, rect);
    else if (m_sprite)
        PaintFan(painter, fan, rect, m_sprite.uv, {.color = m_color}, Brush::Picture, m_sprite.texture.get());
    else if (m_box)
        PaintBox(painter, fan, rect, *m_box, m_color);
    else if (!m_preservesAspect)
        PaintFan(painter, fan, rect, {}, {.color = m_color}, Brush::Flat, nullptr);
}

Rect Image::AspectRect() const
{
    Rect rect = GetRect().LocalRect();
    if (m_sprite.size.x <= 0 || m_sprite.size.y <= 0 || rect.Size().y <= 0)
        return rect;
    const Vec2 room = rect.Size() / m_sprite.size;
    const Vec2 size = m_sprite.size * std::min(room.x, room.y);
    // The pivot shares out the room left over: a square sprite in 200 by 100 becomes 100 by 100,
    // with 50 free on the left at pivot 0.5.
    const Vec2 min = rect.min + (rect.Size() - size) * GetRect().Pivot();
    return {min, min + size};
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const
{
    const Vec2 low{m_sprite.border.x, m_sprite.border.y};
    const Vec2 high{m_sprite.border.z, m_sprite.border.w};
    // Borders that do not fit are shrunk together: 20 + 20 in a width of 30 gives 0.75, so 15 each
    // and no middle. The uv cuts stay unsqueezed, so corners are scaled and not cropped.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const Rect& uv = m_sprite.uv;
    const Vec2 texel = uv.Size() / glm::max(m_sprite.size, 1.0f);

    const Vec2 cuts[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 uvCuts[] = {uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.Quad(cell(cuts), m_color, m_sprite.texture.get(), cell(uvCuts));
        }
    }
}

}  // namespace Quillo
