/*
 * Carries meshes, textures and materials over to OpenGL ES and issues the draw calls. Programs,
 * buffers and textures are kept for reuse, and BeginFrame lets go of orphans and restarts the
 * statistics. DrawTriangles draws with whatever program, buffers and blending are set, so those
 * come first, whereas DrawFullScreen sets up its own.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

namespace Quillo::Gl {
namespace {

void Upload(const Texture& texture)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // The pixels may go only now: glTexImage2D has copied them by the time it returns.
    texture.ReleasePixels();

    const bool isMipmapped = texture.filter == Texture::Filter::Mipmapped;
    const GLint filter = texture.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Mipmap filters are valid only for minification, so magnification gets the plain filter
    // above.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (isMipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void Device::BeginFrame()
{
    m_meshes.DropOrphans();
    m_textures.DropOrphans();
    m_stats = {};
}

Program& Device::ProgramFor(const std::string& shader, std::string_view defaultVertexStage, Variant variant)
{
    if (const auto known = m_programs.find(std::tie(shader, defaultVertexStage, variant)); known != m_programs.end())
        return known->second;
    return m_programs.try_emplace({shader, defaultVertexStage, variant}, shader, defaultVertexStage, variant)
        .first->second;
}

const MeshBuffers& Device::BuffersOf(const Mesh& mesh)
{
    return m_meshes.Get(mesh, [&](MeshBuffers& buffers) {
        buffers.vertices.Fill(GL_ARRAY_BUFFER, mesh.Data().vertices);
        buffers.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.Data().indices);
    });
}

void Device::Bind(int unit, const Texture* texture)
{
    const Texture& source = texture ? *texture : m_white;
    // Upload writes to the texture that is bound at the time, so the callback has to bind the new
    // one first.
    BindTexture(unit, m_textures.Get(source, [&](unsigned id) {
        BindTexture(unit, id);
        Upload(source);
    }));
}

void Device::SetBlend(Blend blend)
{
    if (blend == Blend::Opaque)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha has factors of its own, so that it adds up as coverage in both modes: 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void Device::DrawTriangles(uint32_t firstIndex, uint32_t indexCount, uint32_t instanceCount)
{
    // With an index buffer bound, the pointer argument is an offset in bytes: a firstIndex of 6
    // becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)), GLsizei(instanceCount));
    ++m_stats.drawCalls;
    m_stats.triangles += int(indexCount / 3 * instanceCount);
}

void Device::DrawFullScreen(const Material& material)
{
    ProgramFor(material.shader, "screen").Use(material.values);
    Bind(kMaterialUnit, material.texture.get());
    // Blending and culling stay off afterwards, so a later draw that needs them must turn them on
    // again.
    SetBlend(Blend::Opaque);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_stats.drawCalls;
    ++m_stats.triangles;
}

}  // namespace Quillo::Gl
