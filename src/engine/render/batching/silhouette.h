#pragma once

#include "engine/render/mesh.h"

namespace Quillo {

/// Fewer triangles of a skinned mesh's own vertices that cast much the same shadow in any pose.
std::vector<uint32_t> Silhouette(const Mesh& mesh);

}  // namespace Quillo
