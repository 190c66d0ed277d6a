/*
 * Writes a mesh as text: a header with counts, then the vertex positions, then the triangles.
 */
#include "game/core/helpers/utils.h"

#include "engine/render/mesh_data.h"

#include <fmt/format.h>

#include <fstream>

namespace Quillo::Helpers::Utils {

bool SaveMeshInFile(const MeshData& mesh, const std::filesystem::path& path)
{
    const std::vector<uint32_t>& indices = mesh.indices;
    std::ofstream file(path);
    file << fmt::format("OFF\n{} {} {}\n", mesh.vertices.size(), indices.size() / 3, indices.size());
    for (const Vertex& vertex : mesh.vertices)
        file << fmt::format("{} {} {}\n", vertex.position.x, vertex.position.y, vertex.position.z);
    // One or two indices left over at the end are not written.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        file << fmt::format("3 {} {} {}\n", indices[i], indices[i + 1], indices[i + 2]);
    // A failed open or write sticks to the stream, so one check after the flush covers them.
    return file.flush().good();
}

}  // namespace Quillo::Helpers::Utils
