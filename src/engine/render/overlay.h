#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/material.h"

#include <vector>

namespace Quillo {

struct OverlayVertex {
    Vec2 position;  ///< Canvas pixels.
    Vec2 uv;
    Color32 color;
    Vec4 channels[4];  ///< Whatever the batch's shader makes of them.
};

/// Flat triangles that are blended over the finished picture of the world, in order. A shader writes sRGB with straight
/// alpha; assets/shaders/README.md has the rest of the convention.
struct OverlayList {
    static constexpr size_t kMaxTextures = 4;

    /// One draw call.
    struct Batch {
        const Material* material = nullptr;  ///< For its shader and values; valid until the frame is drawn.
        const Texture* textures[kMaxTextures]{};
        Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};  ///< Canvas pixels.
        uint32_t indexCount = 0;
    };

    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Quillo
