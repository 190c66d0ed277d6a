#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Quillo {

/// Gives the MeshRenderer of its object a flat grid, on request.
class PlaneGenerator final : public Component {
public:
    int m_size = 2;       ///< Cells along each side.
    float m_offset = 10;  ///< Units between neighbouring vertices.
    Material mat;

    void Generate() const;
};

}  // namespace Quillo
