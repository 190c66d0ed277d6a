/*
 * Thins a skinned mesh by snapping vertices that lie close together and follow the same bone to
 * one of them, then keeping the distinct triangles that survive. The result indexes the mesh's
 * original vertices, so it can be drawn with them in any pose.
 */
#include "engine/render/batching/silhouette.h"

#include <map>
#include <set>

namespace Quillo {
namespace {

constexpr float kCellsAcross = 22;

/// For each vertex, the first that lies in the same cell of a grid and follows the same bone.
std::vector<uint32_t> Representatives(const Mesh& mesh)
{
    const MeshData& data = mesh.Data();
    // The lower limit avoids a division by zero when the bounds have no size.
    const float cellSize = std::max(Length(mesh.GetBounds().Size()) / kCellsAcross, 1e-6f);
    std::map<std::array<int, 4>, uint32_t> firstInCell;
    std::vector<uint32_t> representatives;
    for (uint32_t i = 0; i < data.vertices.size(); ++i) {
        const glm::ivec3 cell = glm::floor(data.vertices[i].position / cellSize);
        const std::array<int, 4> key{cell.x, cell.y, cell.z, data.skin[i].bones[0]};
        // try_emplace keeps an existing entry, so later vertices of a cell get the index of the
        // first.
        representatives.push_back(firstInCell.try_emplace(key, i).first->second);
    }
    return representatives;
}

}  // namespace

std::vector<uint32_t> Silhouette(const Mesh& mesh)
{
    const std::vector<uint32_t> representatives = Representatives(mesh);
    const std::vector<uint32_t>& source = mesh.Data().indices;
    std::set<std::array<uint32_t, 3>> seen;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < source.size(); i += 3) {
        std::array triangle{representatives[source[i]], representatives[source[i + 1]], representatives[source[i + 2]]};
        // Puts the smallest index first without changing the winding: 5 2 9 becomes 2 9 5. Equal
        // triangles then compare equal, while one facing the other way stays distinct.
        std::ranges::rotate(triangle, std::ranges::min_element(triangle));
        const auto [a, b, c] = triangle;
        if (a != b && b != c && c != a && seen.insert(triangle).second)
            indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

}  // namespace Quillo
