#pragma once

#include "engine/render/mesh_data.h"

#include <span>

namespace Quillo {

/// Triangles of a large mesh that lie close together and face much the same way, to be culled as one.
struct Patch {
    Bounds bounds;
    Vec3 facing;
    float spread = 0;  ///< The sine of the widest angle between `facing` and a triangle.
    std::vector<uint32_t> indices;

    /// Whether any of it may face an eye, given in homogeneous coordinates of the mesh's space.
    bool MayFace(Vec4 eye) const;
};

std::vector<Patch> CutIntoPatches(const MeshData& mesh);

}  // namespace Quillo
