/*
 * Builds a square grid of vertices and triangles and hands it, with the material, to the object's
 * renderer.
 */
#include "game/core/helpers/plane_generator.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Quillo {

void PlaneGenerator::Generate() const
{
    const auto cells = uint32_t(std::max(m_size, 1));
    const uint32_t row = cells + 1;
    MeshData grid;
    for (uint32_t z = 0; z <= cells; ++z) {
        for (uint32_t x = 0; x <= cells; ++x) {
            grid.vertices.push_back({.position = Vec3(x, 0, z) * m_offset, .uv = Vec2(x, z) / float(cells)});
            // The last row and column start no cell. With 2 cells a side, row is 3 and the first
            // cell gets triangles 0 3 1 and 1 3 4.
            if (const uint32_t i = z * row + x; x < cells && z < cells)
                grid.indices.insert(grid.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    }
    auto& renderer = GetObject().Get<MeshRenderer>();
    renderer.m_mesh = MakeMesh(std::move(grid));
    renderer.m_material = mat;
}

}  // namespace Quillo
