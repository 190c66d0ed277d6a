/*
 * Draws a frame's surfaces in a fixed order: shadow map, opaque surfaces, sky, blended surfaces.
 * Draw has the batcher turn the list into draw calls, uploads the merged vertices, indices,
 * instances and frame uniforms once, and the steps after it only select ranges of them. UseLook
 * sets the program and state for a call, and Issue points the attributes at its data and draws.
 * One vertex array serves all the calls, with its pointers reset for each.
 */
#include "engine/render/gl/surface_pass.h"

#include "engine/scene/time.h"

#include <GLES3/gl3.h>

namespace Quillo::Gl {
namespace {

constexpr double kTimeWrap = 3600;  // Seconds. A float that counted on would make the water stutter.
const std::string kShadowCaster = "shadow_caster";

/// Mirrors shaders/include/frame.glsl.
struct FrameUniforms {
    // The struct is copied into the uniform buffer byte for byte, so the order and sizes of the
    // members have to match the block in the shader.
    Mat4 viewProjection;
    Mat4 inverseProjection;
    Mat4 worldToShadow;
    Vec4 viewport;
    // The position, with the wrapped time in w.
    Vec4 eye;
    Vec4 forward;
    Vec4 toSun;
    Color sunColor;
    Color skyColor;
    Color bounceColor;
    Color fogColor;
    // x is the start, y the reciprocal of the fog's depth: from 20 to 70 gives 1 / 50 = 0.02.
    // Disabled fog has y = 0, and the lower bound of 0.001 prevents a division by zero when start
    // and end coincide.
    Vec4 fog;
    Vec4 focus;
    Vec4 shadowTexel;
};

// Squaring stands in for the exact sRGB curve: 0.5 becomes 0.25, while 0 and 1 stay.
Color ToLinear(Color color) { return color * color; }

FrameUniforms UniformsOf(const DrawList& list, const Environment& environment, const Rect& viewport)
{
    const View& view = list.GetView();
    const Lighting& lighting = environment.lighting;
    const Fog& fog = environment.fog;
    FrameUniforms uniforms{
        .viewProjection = view.WorldToClip(),
        .inverseProjection = glm::inverse(view.Projection()),
        .viewport = {viewport.min, viewport.Size()},
        .eye = {view.Position(), float(std::fmod(Time::Now(), kTimeWrap))},
        .forward = {view.Forward(), 0},
        .toSun = {Normalized(lighting.toSun), 0},
        .sunColor = ToLinear(lighting.sun),
        .skyColor = ToLinear(lighting.sky),
        .bounceColor = ToLinear(lighting.bounce),
        .fogColor = fog.color,
        .fog = {fog.start, fog.isEnabled ? 1 / std::max(fog.end - fog.start, 1e-3f) : 0, 0, 0},
        .focus = {environment.focus ? environment.focus->Position() : Vec3(0), environment.focusRadius},
    };
    if (const ShadowView* shadows = list.Shadows()) {
        // Clip space runs from -1 to 1 and texture coordinates and depths from 0 to 1, so each
        // axis is halved and shifted by 0.5.
        const Mat4 clipToMap = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f));
        uniforms.worldToShadow = clipToMap * shadows->FromSun().WorldToClip();
        uniforms.shadowTexel = {1.0f / Vec2(ShadowView::kMapSize), shadows->TexelSize(), 0};
    }
    return uniforms;
}

void SetEnabled(GLenum feature, bool isEnabled) { (isEnabled ? glEnable : glDisable)(feature); }

}  // namespace

SurfacePass::SurfacePass(Device& device) : m_device(device)
{
    glBindVertexArray(m_layout);
    // These advance once per instance instead of once per vertex. The setting is stored in
    // m_layout, so it is made once, with the layout bound.
    for (const int attribute : {kModelX, kModelY, kModelZ, kTint})
        glVertexAttribDivisor(attribute, 1);
    glFrontFace(GL_CW);
    // The sky lies at the far plane, where its depth equals the cleared one; GL_LESS would reject
    // it.
    glDepthFunc(GL_LEQUAL);

    // A broken installation shows at the start.
    m_device.ProgramFor(kShadowCaster, "surface");
    m_device.ProgramFor(Material().shader, "surface", {.hasShadows = true});
}

void SurfacePass::Draw(const DrawList& list, const Environment& environment, const Target& target, const Rect& viewport)
{
    const Batches& batches = m_batcher.Build(list);
    const FrameUniforms uniforms = UniformsOf(list, environment, viewport);
    // Bound before the indices are filled, because the vertex array holds the index buffer
    // binding.
    glBindVertexArray(m_layout);
    m_merged.vertices.Fill(GL_ARRAY_BUFFER, batches.vertices);
    m_merged.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, batches.indices);
    m_instances.Fill(GL_ARRAY_BUFFER, batches.instances);
    m_frameUniforms.Fill(GL_UNIFORM_BUFFER, std::as_bytes(std::span(&uniforms, 1)));
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::kFrameBlockBinding, m_frameUniforms);

    const bool hasShadows = list.Shadows() != nullptr;
    if (hasShadows)
        DrawShadowMap(batches.shadows);

    // DrawShadowMap leaves its own framebuffer and viewport behind, so the target's are set after
    // it.
    target.Bind();
    SetViewport(viewport);
    DrawSurfaces(batches.opaque, hasShadows);
    // The sky and blended surfaces are tested against the opaque depth but write none, so blended
    // ones do not hide each other.
    glDepthMask(GL_FALSE);
    if (environment.sky) {
        // The last opaque material may have switched the test off through isAlwaysOnTop.
        glEnable(GL_DEPTH_TEST);
        m_device.DrawFullScreen(*environment.sky);
    }
    DrawSurfaces(batches.blended, hasShadows);
    // Target::Clear could not reset the depth with the mask still off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SurfacePass::DrawShadowMap(std::span<const DrawCall> calls)
{
    // Made at the first draw that has shadows, and kept for later ones.
    if (!m_shadowMap)
        m_shadowMap.emplace(Target::Format::ShadowMap, ShadowView::kMapSize);
    m_shadowMap->Clear(kClear);
    SetViewport({{}, ShadowView::kMapSize});
    glEnable(GL_DEPTH_TEST);
    m_device.ProgramFor(kShadowCaster, "surface").Use({});
    for (const DrawCall& call : calls)
        Issue(call);
    BindTexture(kShadowUnit, m_shadowMap->GetTexture());
}

void SurfacePass::DrawSurfaces(std::span<const DrawCall> calls, bool hasShadows)
{
    // The sky may have been drawn with another vertex array.
    glBindVertexArray(m_layout);
    for (const DrawCall& call : calls) {
        UseLook(*call.look, hasShadows);
        Issue(call);
    }
}

void SurfacePass::UseLook(const DrawItem& item, bool hasShadows)
{
    const Material& material = *item.material;
    // The three flags select the compiled variant, so a material without a texture runs a program
    // without TEXTURED.
    Program& program =
        m_device.ProgramFor(material.shader, "surface", {material.texture != nullptr, hasShadows, item.dithers});
    program.Use(material.values);
    program.Set("u_greyness", material.greyness);
    program.Set("u_flash", material.flash);
    program.Set("u_paint", Vec4(material.paint.r, material.paint.g, material.paint.b, material.paint.a));
    program.Set("u_rimLight", item.rimLight);
    m_device.Bind(kMaterialUnit, material.texture.get());
    Device::SetBlend(material.blend);
    SetEnabled(GL_DEPTH_TEST, !material.isAlwaysOnTop);
}

void SurfacePass::Issue(const DrawCall& call)
{
    // A call without a mesh draws merged vertices with merged indices. A whole mesh uses its own
    // of both, and a part of one combines its own vertices with indices from the merged buffer.
    // BuffersOf may upload the mesh and so change the bindings, which is why the binds come after
    // it.
    const MeshBuffers& buffers = call.mesh ? m_device.BuffersOf(*call.mesh) : m_merged;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, call.isWholeMesh ? buffers.indices : m_merged.indices);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
    PointAtFloats(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAtFloats(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    PointAtColor32(kColor, sizeof(Vertex), offsetof(Vertex, color));
    PointAtFloats(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAtFloats(kGlow, 1, sizeof(Vertex), offsetof(Vertex, glow));

    // OpenGL ES 3.0 has no first-instance argument, so the attribute pointers are moved instead:
    // were an Instance 64 bytes, instance 5 would start at byte 320.
    const size_t firstInstance = call.firstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    for (int row = 0; row < 3; ++row)
        PointAtFloats(kModelX + row, 4, sizeof(Instance), firstInstance + row * sizeof(Vec4));
    PointAtFloats(kTint, 4, sizeof(Instance), firstInstance + offsetof(Instance, tint));

    // Applies in the shadow map as well, where UseLook is not called.
    SetEnabled(GL_CULL_FACE, !call.look->material->isTwoSided);
    m_device.DrawTriangles(call.firstIndex, call.indexCount, call.instanceCount);
}

}  // namespace Quillo::Gl
