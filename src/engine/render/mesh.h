#pragma once

#include "engine/base/handle.h"
#include "engine/render/mesh_data.h"

#include <memory>

namespace Quillo {

/// Geometry that renderers share. It needs no graphics context: the renderer uploads it when it first draws it, and
/// lets go of its copy when the mesh is gone.
class Mesh : public Tracked {
public:
    explicit Mesh(MeshData data = {}) { Replace(std::move(data)); }

    const MeshData& Data() const { return m_data; }
    /// Around the vertices and every blend shape.
    const Bounds& GetBounds() const { return m_bounds; }
    /// Rises with every change.
    uint32_t Version() const { return m_version; }

    /// An index, a skin or a blend shape that does not fit the vertices is a checked failure.
    void Replace(MeshData data);

private:
    MeshData m_data;
    Bounds m_bounds;
    uint32_t m_version = 0;
};

using MeshRef = std::shared_ptr<const Mesh>;

inline MeshRef MakeMesh(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

}  // namespace Quillo
