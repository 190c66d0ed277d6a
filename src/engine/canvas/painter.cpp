/*
 * Collects polygons into an OverlayList with as few batches as the paint order allows. Begin
 * resets the state; each Polygon or Quad goes through Add, which moves corners to the screen,
 * drops what is out of view, and extends the last batch or opens another. Clip, alpha and
 * transform come from m_placement.
 */
#include "engine/canvas/painter.h"

#include "engine/base/saturate.h"
#include "engine/platform/screen.h"

namespace Quillo {
namespace {

const Material& StandardMaterial()
{
    static const Material material{.shader = "canvas", .blend = Blend::Alpha, .isTwoSided = true};
    return material;
}

/// Pictures go in the first slot and the font in the second, so that text never splits a batch.
size_t SlotOf(Brush brush) { return brush == Brush::Glyph ? 1 : 0; }

bool Overlap(const Rect& a, const Rect& b)
{
    // Rectangles that only touch do not overlap, and the inverted bounds of an empty polygon
    // overlap nothing.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void Painter::Begin(OverlayList& list)
{
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    m_list = &list;
    m_screen = {{}, Screen::Size()};
    m_placement = {};
    m_batchMaterial = nullptr;
    // The pooled materials are overwritten from the start, so a list that this painter filled
    // earlier must no longer be needed.
    m_maskedCount = 0;
}

void Painter::Polygon(std::span<const OverlayVertex> corners, Brush brush, const Texture* texture)
{
    // The brush is written into channel 0's x, replacing what the caller put there. The span is
    // empty if the polygon was dropped.
    for (OverlayVertex& vertex : Add(corners, StandardMaterial(), texture, SlotOf(brush)))
        vertex.channels[0].x = float(brush);
}

void Painter::Polygon(std::span<const OverlayVertex> corners, const Material& material, const Texture* texture)
{
    Add(corners, material, texture, 0);
}

void Painter::Quad(const Rect& rect, Color color, const Texture* texture, const Rect& uv)
{
    Polygon(QuadCorners(rect, uv, color), texture ? Brush::Picture : Brush::Flat, texture);
}

bool Painter::CanJoinBatch(const Material& material, const Texture* texture, size_t slot) const
{
    if (!m_batchMaterial || (m_batchMaterial != &material && *m_batchMaterial != material))
        return false;
    const OverlayList::Batch& batch = m_list->batches.back();
    // A missing texture fits any batch and an empty slot takes any texture, so a flat box, an icon
    // and text can share one.
    return batch.clip.min == m_placement.clip.min && batch.clip.max == m_placement.clip.max &&
           m_batchClipRadius == m_placement.clipRadius &&
           (!texture || !batch.textures[slot] || batch.textures[slot] == texture);
}

void Painter::OpenBatch(const Material& material)
{
    // Only the address is kept and later batches are compared through it, so the caller's material
    // has to outlive this batch.
    m_batchMaterial = &material;
    m_batchClipRadius = m_placement.clipRadius;

    // The batch's rectangle does the cutting; only round corners need the shader.
    if (m_maskedCount == m_maskedMaterials.size())
        m_maskedMaterials.emplace_back();
    // Batches point at these entries, so m_maskedMaterials must not move them as it grows.
    Material& masked = m_maskedMaterials[m_maskedCount++];
    masked = material;
    masked.Set("u_maskRadius", m_batchClipRadius);
    if (m_batchClipRadius > 0)
        masked.Set("u_mask", Vec4(m_placement.clip.Center(), m_placement.clip.Size() * 0.5f));
    m_list->batches.push_back({.material = &masked, .clip = m_placement.clip});
}

std::span<OverlayVertex> Painter::Add(std::span<const OverlayVertex> corners, const Material& material,
                                      const Texture* texture, size_t slot)
{
    const auto first = uint32_t(m_list->vertices.size());
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (OverlayVertex vertex : corners) {
        vertex.position = m_placement.localToScreen * Vec4(vertex.position, 0, 1);
        vertex.color.a = uint8_t(RoundToInt(float(vertex.color.a) * m_placement.alpha));
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        m_list->vertices.push_back(vertex);
    }
    if (!Overlap(bounds, m_placement.clip) || !Overlap(bounds, m_screen)) {
        // Dropping the corners before a batch is chosen means that hidden polygons never split
        // one.
        m_list->vertices.resize(first);
        return {};
    }

    if (!CanJoinBatch(material, texture, slot))
        OpenBatch(material);
    if (texture)
        m_list->batches.back().textures[slot] = texture;
    // A fan around the first corner: four corners give 0 1 2 and 0 2 3, and fewer than three give
    // none.
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        m_list->indices.insert(m_list->indices.end(), {first, first + corner - 1, first + corner});
        m_list->batches.back().indexCount += 3;
    }
    // Points into the vertex list, so it is good only until the next Add.
    return std::span(m_list->vertices).subspan(first);
}

std::array<OverlayVertex, 4> QuadCorners(const Rect& rect, const Rect& uv, Color color)
{
    const Color32 packed = color;
    // The corners run around the rim, as the fan in Add requires; crosswise they would overlap.
    return {{{rect.min, uv.min, packed},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, packed},
             {rect.max, uv.max, packed},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, packed}}};
}

}  // namespace Quillo
