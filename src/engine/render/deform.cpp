/*
 * Moves vertices in place through blend shapes, bones and a matrix. Deform expects them to start
 * as a copy of the mesh's own, since blend shapes add to what is there. Shapes come first because
 * their offsets are in the mesh's space; then either the bones, with the matrix folded in, or the
 * matrix alone.
 */
#include "engine/render/deform.h"

#include "engine/render/mesh_renderer.h"

namespace Quillo {
namespace {

/// A matrix, with the one that its normals need.
struct Placement {
    Placement() = default;
    explicit Placement(const Mat4& matrix) : points(matrix)
    {
        const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
        // The cross products give the inverse transpose times the determinant, without a division
        // that would fail on a flat matrix. The sign keeps mirrored normals from flipping.
        // Stretching x by 2 gives a diagonal of 1 2 2, which is 0.5 1 1 scaled by 2.
        normals = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * std::copysign(1.0f, Dot(x, Cross(y, z)));
    }

    Vec3 Point(Vec3 p) const { return points[0] * p.x + points[1] * p.y + points[2] * p.z + points[3]; }
    /// Left to the shader to normalise.
    Vec3 Normal(Vec3 n) const { return normals * n; }

    glm::mat4x3 points;
    glm::mat3 normals;
};

void ApplyBlendShapes(std::span<Vertex> vertices, const MeshData& mesh, std::span<const float> weights)
{
    // Weights beyond the mesh's shapes are ignored.
    for (size_t shape = 0; shape < std::min(weights.size(), mesh.blendShapes.size()); ++shape) {
        // Weights are percentages: 50 adds half of the offset.
        for (size_t i = 0; i < vertices.size(); ++i)
            vertices[i].position += mesh.blendShapes[shape][i] * (weights[shape] / 100);
    }
}

void ApplyBones(std::span<Vertex> vertices, std::span<const SkinWeight> skin, std::span<const Mat4> bones,
                const Mat4& matrix)
{
    std::array<Placement, SkinSource::kMaxBones> placements;
    // Slots without a given bone take the matrix alone, so vertices bound to them are placed but
    // not posed.
    for (size_t bone = 0; bone < placements.size(); ++bone)
        placements[bone] = Placement(bone < bones.size() ? matrix * bones[bone] : matrix);

    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        // The remainder keeps an index from reaching past the array.
        const Placement& first = placements[skin[i].bones[0] % placements.size()];
        Vec3 position = first.Point(vertex.position);
        Vec3 normal = first.Normal(vertex.normal);
        // The first bone has the rest of the weight: a second weight of 0.25 leaves it 0.75.
        if (const float weight = skin[i].secondWeight; weight > 0) {
            const Placement& second = placements[skin[i].bones[1] % placements.size()];
            position = LerpUnclamped(position, second.Point(vertex.position), weight);
            normal = LerpUnclamped(normal, second.Normal(vertex.normal), weight);
        }
        vertex.position = position;
        vertex.normal = normal;
    }
}

}  // namespace

void Deform(std::span<Vertex> vertices, const MeshData& mesh, std::span<const float> blendWeights,
            std::span<const Mat4> bones, const Mat4& matrix)
{
    ApplyBlendShapes(vertices, mesh, blendWeights);
    if (!bones.empty() && !mesh.skin.empty())
        return ApplyBones(vertices, mesh.skin, bones, matrix);

    const Placement placement(matrix);
    for (Vertex& vertex : vertices) {
        vertex.position = placement.Point(vertex.position);
        vertex.normal = placement.Normal(vertex.normal);
    }
}

MeshData Posed(const MeshData& mesh, std::span<const Mat4> bones)
{
    // Only vertices and indices are copied. The skin is still read from the source mesh, and the
    // result carries none to be applied twice.
    MeshData posed{mesh.vertices, mesh.indices};
    Deform(posed.vertices, mesh, {}, bones, Mat4(1));
    // Deform leaves normals at whatever length the matrices give them.
    for (Vertex& vertex : posed.vertices)
        vertex.normal = Normalized(vertex.normal);
    return posed;
}

}  // namespace Quillo
