/*
 * Draws an image as one quad whose vertices carry the recolouring values to the shader. IsSimple
 * picks both the vertex layout and the material, and the two layouts put the same values in
 * different channels, so layout, material flag and shader have to change together.
 * QuilloCanvasGroup copies its look into the fields of its images, and they take effect the next
 * time Paint builds the quad.
 */
#include "game/ui/color/quillo_image.h"

#include "engine/base/saturate.h"
#include "engine/canvas/painter.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

enum Corner { kBottomLeft, kTopLeft, kTopRight, kBottomRight };

/// To the nearest of 256 steps, with halves going to the even one.
Color Quantized(Color color)
{
    // A channel of 0.5 becomes 127.5, rounds to 128 and comes out as about 0.502; one of 1.2 is
    // first clamped to 1.
    const auto step = [](float channel) { return float(RoundToInt(Clamp01(channel) * 255)) / 255; };
    return {step(color.r), step(color.g), step(color.b), step(color.a)};
}

Material MakeMaterial(bool isDefaultQuad)
{
    Material material{.shader = "recolored_image", .blend = Blend::Alpha};
    material.Set("u_isDefaultQuad", isDefaultQuad ? 1.0f : 0.0f);
    return material;
}

}  // namespace

std::array<OverlayVertex, 4> QuilloImage::UpdateVerteces() const { return IsSimple() ? SimpleQuad() : DefaultQuad(); }

void QuilloImage::Paint(Painter& painter) const
{
    // Both materials are made on the first paint and shared by all the images, so values that
    // differ between images must travel in the vertices.
    static const Material simpleMaterial = MakeMaterial(false);
    static const Material defaultMaterial = MakeMaterial(true);
    painter.Polygon(UpdateVerteces(), IsSimple() ? simpleMaterial : defaultMaterial, m_sprite.texture.get());
}

bool QuilloImage::IsSimple() const
{
    // The sides are rounded first, so a sprite 0.4 wide counts as having no area.
    const bool hasArea = RoundToInt(m_sprite.size.x) > 0 && RoundToInt(m_sprite.size.y) > 0;
    return m_sprite && hasArea && m_sprite.border == Vec4(0) && m_fillMode == FillMode::None;
}

std::array<OverlayVertex, 4> QuilloImage::SimpleQuad() const
{
    const Rect rect = m_preservesAspect ? AspectRect() : GetRect().LocalRect();
    std::array<OverlayVertex, 4> corners = QuadCorners(rect, m_sprite.uv, Quantized(m_color));
    if (gradientType != GradientType::None) {
        // The bottom right corner takes the gradient colour in both directions; only its partner
        // changes. The alpha comes from the image's own colour, so fading the image fades the
        // whole quad evenly.
        const Corner other = gradientType == GradientType::Vertical ? kBottomLeft : kTopRight;
        corners[kBottomRight].color = corners[other].color = Quantized(gradientColor.WithAlpha(m_color.a));
    }
    for (OverlayVertex& corner : corners) {
        corner.channels[0] = {outlineColor.a, 0, 0, 0};
        corner.channels[1] = {outlineColor.r, outlineColor.g, outlineColor.b, 0};
        corner.channels[2] = {grayscale, hueShift, saturation, value};
    }
    return corners;
}

std::array<OverlayVertex, 4> QuilloImage::DefaultQuad() const
{
    // Covers the whole rectangle with the whole texture, leaving out aspect, gradient and outline.
    std::array<OverlayVertex, 4> corners = QuadCorners(GetRect().LocalRect(), {{0, 0}, {1, 1}}, Quantized(m_color));
    for (OverlayVertex& corner : corners) {
        corner.channels[1] = {hueShift, saturation, value, 0};
        corner.channels[2] = {grayscale, 0, 0, 0};
    }
    return corners;
}

void QuilloCanvasGroup::FindAllChildImages()
{
    const std::vector<QuilloImage*> found = GetObject().FindAllInChildren<QuilloImage>(Search::IncludeInactive);
    m_quilloImages.assign(found.begin(), found.end());
}

void QuilloCanvasGroup::UpdateAspect()
{
    // The loop dereferences every handle, so those of destroyed images must go first. Images added
    // since the last FindAllChildImages are not reached.
    EraseDead(m_quilloImages);
    for (QuilloImage* image : m_quilloImages) {
        image->outlineColor = outlineColor;
        image->hueShift = hueShift;
        image->saturation = saturation;
        image->value = value;
        image->grayscale = grayscale;
    }
}

}  // namespace Quillo
