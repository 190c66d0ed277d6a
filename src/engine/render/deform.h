#pragma once

#include "engine/render/mesh_data.h"

#include <span>

namespace Quillo {

/// Moves vertices by blend shapes (weights in 0..100), then by bones, then by `matrix`. `vertices` begins as a copy of
/// the mesh's own. A bone that is not given stays as it was modelled.
void Deform(std::span<Vertex> vertices, const MeshData& mesh, std::span<const float> blendWeights,
            std::span<const Mat4> bones, const Mat4& matrix);

/// A skinned mesh frozen in a pose: a statue, or the sitter of a portrait.
MeshData Posed(const MeshData& mesh, std::span<const Mat4> bones);

}  // namespace Quillo
