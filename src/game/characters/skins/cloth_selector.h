#pragma once

#include "engine/render/mesh_renderer.h"

namespace Quillo {

/// Dresses a fighter in his gang's colours.
class ClothSelector final : public Component {
public:
    /// Pieces of which one is worn.
    struct Cloth {
        std::string clothName;
        std::vector<Handle<Object>> clothes;
        bool optional = false;
    };

    std::vector<Cloth> m_selectors;
    std::vector<Handle<MeshRenderer>> m_renderers;

    void ChangeCharacterColors(const Material& material)
    {
        for (const Handle<MeshRenderer>& renderer : m_renderers)
            renderer->m_material = material;
    }
};

}  // namespace Quillo
