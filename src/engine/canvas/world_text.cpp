/*
 * Builds one flat mesh from the quads of a text layout, in the object's xy plane, and draws it
 * with the font atlas.
 */
#include "engine/canvas/world_text.h"

#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/text_layout.h"

namespace Quillo {

WorldText::WorldText()
{
    m_material = {.shader = "world_text", .texture = Font::Atlas(), .blend = Blend::Alpha, .isTwoSided = true};
    m_castsShadow = false;
}

void WorldText::SetText(std::string_view text)
{
    // An unchanged text returns here, so a new style or box shows only once a different text is
    // set.
    if (text == m_text)
        return;
    m_text = text;

    MeshData mesh;
    TextLayout(text, m_style, {m_box * -0.5f, m_box * 0.5f}).ForEachQuad(kWhite, [&](const TextLayout::Quad& quad) {
        const auto first = uint32_t(mesh.vertices.size());
        // Text is unlit, so the glow is free to carry the edge.
        for (const OverlayVertex& corner : QuadCorners(quad.rect, quad.uv, quad.color))
            mesh.vertices.push_back({Vec3(corner.position, 0), -kForward, corner.color, corner.uv, quad.edge});
        // The second quad has first = 4 and adds 4, 5, 6 and 4, 6, 7.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    });
    m_mesh = MakeMesh(std::move(mesh));
}

}  // namespace Quillo
