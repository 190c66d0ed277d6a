/*
 * Uploads the whole overlay into one vertex and one index buffer, then draws it batch by batch,
 * each with its own shader, textures, blending and clip rectangle. The constructor records the
 * vertex layout once, and Draw refills the same buffers on each call. Batches are drawn in list
 * order, so later ones cover earlier ones.
 */
#include "engine/render/gl/overlay_pass.h"

#include "engine/platform/screen.h"
#include "engine/scene/time.h"

#include <GLES3/gl3.h>

namespace Quillo::Gl {
namespace {

const Material kPlainOverlay{.shader = "overlay"};

Vec2 ToWindow(Vec2 canvasPoint)
{
    // With a canvas 200 wide and a viewport that starts at 100 and is 400 wide, x = 50 maps to 100
    // + 0.25 * 400 = 200. The clamp keeps clip rectangles inside the viewport.
    const Rect viewport = Screen::Viewport();
    return viewport.min + glm::clamp(canvasPoint / Screen::Size(), 0.0f, 1.0f) * viewport.Size();
}

}  // namespace

OverlayPass::OverlayPass(Device& device) : m_device(device)
{
    constexpr size_t kStride = sizeof(OverlayVertex);
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers.vertices);
    PointAtFloats(kPosition, 2, kStride, offsetof(OverlayVertex, position));
    PointAtFloats(kUv, 2, kStride, offsetof(OverlayVertex, uv));
    PointAtColor32(kColor, kStride, offsetof(OverlayVertex, color));
    for (size_t i = 0; i < std::extent_v<decltype(OverlayVertex::channels)>; ++i)
        PointAtFloats(kChannel0 + int(i), 4, kStride, offsetof(OverlayVertex, channels) + i * sizeof(Vec4));
}

void OverlayPass::Draw(const OverlayList& overlay)
{
    // The index buffer binding belongs to the vertex array, so the layout has to be bound before
    // the indices are filled.
    glBindVertexArray(m_layout);
    m_buffers.vertices.Fill(GL_ARRAY_BUFFER, overlay.vertices);
    m_buffers.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, overlay.indices);
    SetViewport(Screen::Viewport());
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);

    uint32_t firstIndex = 0;
    for (const OverlayList::Batch& batch : overlay.batches) {
        if (batch.indexCount == 0)
            continue;
        UseBatch(batch);
        m_device.DrawTriangles(firstIndex, batch.indexCount);
        // The batches' indices lie one after another in the shared buffer, so each batch starts
        // where the one before ended.
        firstIndex += batch.indexCount;
    }
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::UseBatch(const OverlayList::Batch& batch)
{
    const Material& material = batch.material ? *batch.material : kPlainOverlay;
    Program& program = m_device.ProgramFor(material.shader, "overlay");
    program.Use(material.values);
    program.Set("u_canvasSize", Vec4(Screen::Size(), 0, 0));
    // Canvas units per window pixel.
    program.Set("u_pixelSize", Screen::Size().x / Screen::Viewport().Size().x);
    program.Set("u_time", float(Time::Real()));
    for (size_t i = 0; i < OverlayList::kMaxTextures; ++i)
        m_device.Bind(kMaterialUnit + int(i), batch.textures[i]);
    // An opaque material is blended by alpha here too; only additive ones keep their own mode.
    Device::SetBlend(material.blend == Blend::Additive ? Blend::Additive : Blend::Alpha);
    SetScissor({ToWindow(batch.clip.min), ToWindow(batch.clip.max)});
}

}  // namespace Quillo::Gl
