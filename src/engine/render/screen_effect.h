#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Quillo {

/// Post-processing. The live ones on a camera's object redraw its picture through their materials, in their order
/// and before the overlay. One whose shader reads the depth or the normals needs Camera::m_keepsDepth.
class ScreenEffect : public Component {
public:
    ScreenEffect() = default;
    explicit ScreenEffect(Material material) : m_material(std::move(material)) {}

    Material m_material{.shader = ""};  ///< Without a shader the picture stays as it is.
};

}  // namespace Quillo
