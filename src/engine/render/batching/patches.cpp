/*
 * Groups a mesh's triangles by place and rough direction, and tells whether a group could face a
 * given eye. Cutting records for each patch its bounds and how far its normals stray, and the
 * facing test widens its limit by both, so that it errs towards drawing.
 */
#include "engine/render/batching/patches.h"

#include <map>

namespace Quillo {
namespace {

constexpr float kCellSize = 4.5f;

}  // namespace

bool Patch::MayFace(Vec4 eye) const
{
    // Scaling by w covers both kinds of eye. At w = 1 this is the way from the center to the eye;
    // at w = 0 it is the eye's direction alone, and the radius vanishes.
    const Vec3 toEye = Vec3(eye) - bounds.Center() * eye.w;
    const float radius = Length(bounds.Size()) * 0.5f * eye.w;
    return Dot(facing, toEye) > -(spread * Length(toEye) + radius);
}

std::vector<Patch> CutIntoPatches(const MeshData& mesh)
{
    std::vector<Patch> patches;
    std::map<std::array<int, 5>, size_t> patchOfKey;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span<const uint32_t> triangle(&mesh.indices[i], 3);
        const auto corner = [&](int n) { return mesh.vertices[triangle[n]].position; };
        const Vec3 area = Cross(corner(1) - corner(0), corner(2) - corner(0));
        // Written as a negation so that NaN is skipped along with zero area; neither has a normal.
        if (!(LengthSquared(area) > 0))
            continue;

        const Vec3 normal = glm::normalize(area);
        // Components from about 0.42 up round to 1, so (0.8, 0.6, 0) gives (1, 1, 0). A unit
        // vector's largest component is at least 0.57, so the result is never zero.
        const glm::ivec3 way = glm::round(normal * 1.2f);
        const glm::ivec3 cell = glm::floor((corner(0) + corner(1) + corner(2)) / (3 * kCellSize));
        const auto [entry, isNew] = patchOfKey.try_emplace({cell.x, cell.z, way.x, way.y, way.z}, patches.size());
        if (isNew)
            patches.push_back({.facing = Normalized(Vec3(way))});

        Patch& patch = patches[entry->second];
        patch.spread = std::max(patch.spread, Length(Cross(normal, patch.facing)));
        patch.indices.insert(patch.indices.end(), triangle.begin(), triangle.end());
        for (int n = 0; n < 3; ++n)
            patch.bounds.Grow(corner(n));
    }
    return patches;
}

}  // namespace Quillo
