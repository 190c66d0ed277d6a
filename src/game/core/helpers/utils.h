#pragma once

#include "engine/scene/layer.h"

#include <filesystem>

namespace Quillo {
struct MeshData;
}

namespace Quillo::Helpers::Utils {

constexpr bool Contains(LayerMask mask, Layer layer) { return mask.Contains(layer); }

/// A remainder that is never negative for a positive modulo; 0 for a modulo of 0.
constexpr int Mod(int x, int modulo) { return modulo == 0 ? 0 : int((int64_t(x) % modulo + modulo) % modulo); }

/// In the OFF format. False when the file cannot be written.
bool SaveMeshInFile(const MeshData& mesh, const std::filesystem::path& path);

}  // namespace Quillo::Helpers::Utils
