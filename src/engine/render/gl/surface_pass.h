#pragma once

#include "engine/render/batching/batcher.h"
#include "engine/render/environment.h"
#include "engine/render/gl/device.h"

namespace Quillo::Gl {

/// Draws a DrawList: its shadow map, its opaque surfaces, the sky, and what is blended.
class SurfacePass {
public:
    explicit SurfacePass(Device& device);

    /// Over what the target holds. It leaves the viewport and the frame's uniforms set, for screen effects.
    void Draw(const DrawList& list, const Environment& environment, const Target& target, const Rect& viewport);

private:
    void DrawShadowMap(std::span<const DrawCall> calls);
    void DrawSurfaces(std::span<const DrawCall> calls, bool hasShadows);
    void UseLook(const DrawItem& item, bool hasShadows);
    void Issue(const DrawCall& call);

    Device& m_device;
    Batcher m_batcher;
    Owned<Kind::VertexArray> m_layout;
    MeshBuffers m_merged;
    Buffer m_instances;
    Buffer m_frameUniforms;
    std::optional<Target> m_shadowMap;
};

}  // namespace Quillo::Gl
