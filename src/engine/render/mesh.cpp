/*
 * Takes in new geometry after checking its indices, skin and blend shapes against its vertices,
 * and renews the bounds and the version with it.
 */
#include "engine/render/mesh.h"

#include "engine/base/check.h"

namespace Quillo {

void Mesh::Replace(MeshData data)
{
    const size_t count = data.vertices.size();
    Check(data.indices.size() % 3 == 0 && std::ranges::all_of(data.indices, [=](uint32_t i) { return i < count; }),
          "a mesh's indices must be whole triangles of its vertices");
    Check(data.skin.empty() || data.skin.size() == count, "a mesh's skin must have one weight a vertex");

    Bounds bounds;
    for (const Vertex& vertex : data.vertices)
        bounds.Grow(vertex.position);
    for (const std::vector<Vec3>& offsets : data.blendShapes) {
        Check(offsets.size() == count, "a blend shape must have one offset a vertex");
        // Each shape counts alone at its full offset; sums of several shapes are not covered.
        for (size_t i = 0; i < count; ++i)
            bounds.Grow(data.vertices[i].position + offsets[i]);
    }

    // The members change only after the last check.
    m_data = std::move(data);
    m_bounds = bounds;
    ++m_version;
}

}  // namespace Quillo
