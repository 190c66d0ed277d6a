#pragma once

#include "engine/render/batching/derived_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Quillo::Gl {

struct MeshBuffers {
    Buffer vertices;
    Buffer indices;
};

/// What the passes share: the context's copies of shaders, meshes and textures, each made at its first use.
class Device {
public:
    /// Lets go of the copies of what is gone, and starts the count afresh.
    void BeginFrame();
    const DrawStats& Stats() const { return m_stats; }

    Program& ProgramFor(const std::string& shader, std::string_view defaultVertexStage, Variant variant = {});
    const MeshBuffers& BuffersOf(const Mesh& mesh);
    /// White for null.
    void Bind(int unit, const Texture* texture);
    static void SetBlend(Blend blend);

    /// From the bound index buffer.
    void DrawTriangles(uint32_t firstIndex, uint32_t indexCount, uint32_t instanceCount = 1);
    /// Covers the viewport at the far plane, with a full-screen shader.
    void DrawFullScreen(const Material& material);

private:
    using ProgramKey = std::tuple<std::string, std::string_view, Variant>;

    std::map<ProgramKey, Program, std::less<>> m_programs;
    DerivedCache<MeshBuffers> m_meshes;
    DerivedCache<Owned<Kind::Texture>> m_textures;
    Texture m_white{{1, 1}, kWhite};
    Owned<Kind::VertexArray> m_noVertices;
    DrawStats m_stats;
};

}  // namespace Quillo::Gl
