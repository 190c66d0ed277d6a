#include "engine/canvas/painter.h"

namespace Quillo {
namespace {

const Material& StandardMaterial()
{
    static const Material material{.shader = "overlay", .blend = Blend::Alpha, .isTwoSided = true};
    return material;
}

/// The slot that holds the texture or is free to take it, or -1.
int ClaimSlot(OverlayList::Batch& batch, const Texture* texture, size_t slotCount)
{
    for (size_t slot = 0; slot < slotCount; ++slot) {
        if (!batch.textures[slot])
            batch.textures[slot] = texture;
        if (!texture || batch.textures[slot] == texture)
            return int(slot);
    }
    return -1;
}

}  // namespace

void Painter::Begin(OverlayList& list)
{
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    m_list = &list;
    m_placement = {};
    m_batchMaterial = nullptr;
    m_maskedMaterials.clear();
}

void Painter::Polygon(std::span<const OverlayVertex> corners, Brush brush, const Texture* texture)
{
    const int slot = SelectBatch(StandardMaterial(), texture, OverlayList::kMaxTextures);
    for (OverlayVertex& vertex : Append(corners)) {
        vertex.channels[0].x = float(brush);
        vertex.channels[0].y = float(slot);
    }
}

void Painter::Polygon(std::span<const OverlayVertex> corners, const Material& material, const Texture* texture)
{
    SelectBatch(material, texture, 1);
    Append(corners);
}

void Painter::Quad(const Rect& rect, Color color, const Texture* texture, const Rect& uv)
{
    Polygon(QuadCorners(rect, uv, color), texture ? Brush::Picture : Brush::Flat, texture);
}

int Painter::SelectBatch(const Material& material, const Texture* texture, size_t slotCount)
{
    if (m_batchMaterial && (m_batchMaterial == &material || *m_batchMaterial == material)) {
        OverlayList::Batch& batch = m_list->batches.back();
        const bool hasSameMask = batch.clip.min == m_placement.clip.min && batch.clip.max == m_placement.clip.max &&
                                 m_batchClipRadius == m_placement.clipRadius;
        if (const int slot = hasSameMask ? ClaimSlot(batch, texture, slotCount) : -1; slot >= 0)
            return slot;
    }
    OpenBatch(material);
    return ClaimSlot(m_list->batches.back(), texture, slotCount);
}

void Painter::OpenBatch(const Material& material)
{
    m_batchMaterial = &material;
    m_batchClipRadius = m_placement.clipRadius;

    // The batch's rectangle does the cutting; only round corners need the shader.
    Material& masked = m_maskedMaterials.emplace_back(material);
    masked.Set("u_maskRadius", m_batchClipRadius);
    if (m_batchClipRadius > 0)
        masked.Set("u_mask", Vec4(m_placement.clip.Center(), m_placement.clip.Size() * 0.5f));
    m_list->batches.push_back({.material = &masked, .clip = m_placement.clip});
}

std::span<OverlayVertex> Painter::Append(std::span<const OverlayVertex> corners)
{
    const auto first = uint32_t(m_list->vertices.size());
    for (OverlayVertex vertex : corners) {
        vertex.position = m_placement.localToScreen * Vec4(vertex.position, 0, 1);
        vertex.color.a = uint8_t(float(vertex.color.a) * m_placement.alpha + 0.5f);
        m_list->vertices.push_back(vertex);
    }
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        m_list->indices.insert(m_list->indices.end(), {first, first + corner - 1, first + corner});
        m_list->batches.back().indexCount += 3;
    }
    return std::span(m_list->vertices).subspan(first);
}

std::array<OverlayVertex, 4> QuadCorners(const Rect& rect, const Rect& uv, Color color)
{
    const Color32 packed = color;
    return {{{rect.min, uv.min, packed},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, packed},
             {rect.max, uv.max, packed},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, packed}}};
}

}  // namespace Quillo
