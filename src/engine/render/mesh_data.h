#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Quillo {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Color32 color;
    Vec2 uv;
    /// 0..1: how far the vertex shows its own colour whatever the light. For lamps, screens and neon.
    float glow = 0;
};

/// The two bones that move a vertex.
struct SkinWeight {
    std::array<uint8_t, 2> bones{};
    float secondWeight = 0;  ///< 0..1; the first bone has the rest.
};

/// Triangles in memory. A triangle (a, b, c) faces the way of Cross(b - a, c - a): clockwise, seen from outside.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SkinWeight> skin;                ///< Empty, or one a vertex.
    std::vector<std::vector<Vec3>> blendShapes;  ///< For each shape, the offset of each vertex at full weight.
};

}  // namespace Quillo
