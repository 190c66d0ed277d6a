#pragma once

#include "engine/canvas/text_style.h"
#include "engine/render/mesh_renderer.h"

namespace Quillo {

/// RichText in the world, in its object's xy plane and read along +z. The style's size is in units.
class WorldText final : public MeshRenderer {
public:
    WorldText();

    TextStyle m_style{.size = 1};  ///< Read when the text is set.
    Vec2 m_box;                    ///< Around the origin, to align, wrap and shrink in.

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    /// Multiplies faces and outlines alike.
    Color GetColor() const { return m_material.color; }
    void SetColor(Color color) { m_material.color = color; }

private:
    std::string m_text;
};

}  // namespace Quillo
