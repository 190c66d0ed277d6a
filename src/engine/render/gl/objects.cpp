/*
 * Wraps the raw OpenGL ES calls that the rest of the renderer builds on: making and deleting
 * objects, filling buffers, describing attributes, and drawing into off-screen targets. Owned
 * calls Create and Delete, so an object lives as long as its C++ owner, and the context has to be
 * current at both ends. A Target allocates its storage once, in its constructor, and its size and
 * format stay fixed. Most functions leave what they touched bound, and callers count on that, so
 * the order of calls matters throughout.
 */
#include "engine/render/gl/objects.h"

#include "engine/base/check.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Quillo::Gl {
namespace {

constexpr int kSamples = 4;  // Every OpenGL ES 3.0 device has as many.

/// A renderer without a graphics chip works each sample as a pixel, which halves the frame rate for smoother edges;
/// there the picture goes without.
int Samples()
{
    // Worked out at the first call and kept, so the context has to be current by then.
    static const int samples = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString gives null when it fails; the empty name then matches none of the software
        // renderers, and the answer is kSamples.
        const std::string_view name = renderer ? renderer : "";
        const bool isSoftware = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
                                name.find("SwiftShader") != name.npos;
        return isSoftware ? 0 : kSamples;
    }();
    return samples;
}

void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum storage, Int2 size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // A count of 0 gives plain storage with one sample per pixel. Colour and depth both come
    // through here because a framebuffer whose attachments differ in sample count is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples(), storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void SetPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels)
{
    // Rounds the two corners rather than the size, so rectangles that share an edge still meet
    // without a gap or an overlap. From 10.4 to 20.6 becomes corner 10 and size 11, and a
    // neighbour that starts at 20.6 starts at 21.
    const Int2 corner = glm::round(pixels.min);
    // An inside-out rectangle becomes an empty one, since OpenGL refuses a negative size and would
    // keep the previous box.
    const Int2 size = glm::max(Int2(glm::round(pixels.max)) - corner, 0);
    set(corner.x, corner.y, size.x, size.y);
}

}  // namespace

unsigned Create(Kind kind)
{
    GLuint id = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Delete(Kind kind, unsigned id)
{
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

void Buffer::Fill(unsigned target, std::span<const std::byte> bytes)
{
    glBindBuffer(target, *this);
    // The storage only grows. A first fill of 100 bytes allocates exactly 100, a later one of 120
    // allocates 180, and one of 150 after that fits without allocating. An empty first fill leaves
    // the capacity at 0, so the next still counts as the first.
    if (bytes.size() > m_capacity) {
        // One that is filled again is likely to go on changing, and fresh memory for every frame is slow.
        const bool isRefill = m_capacity > 0;
        m_capacity = isRefill ? bytes.size() * 3 / 2 : bytes.size();
        glBufferData(target, GLsizeiptr(m_capacity), nullptr, isRefill ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    }
    glBufferSubData(target, 0, std::ssize(bytes), bytes.data());
}

void BindTexture(int unit, unsigned texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void PointAtFloats(int attribute, int count, size_t stride, size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, and the offset
    // counts bytes from its start. Binding another buffer later does not redirect it.
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

void PointAtColor32(int attribute, size_t stride, size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

void SetViewport(const Rect& pixels) { SetPixelBox(glViewport, pixels); }

void SetScissor(const Rect& pixels) { SetPixelBox(glScissor, pixels); }

Target::Target(Format format, Int2 size) : m_format(format), m_size(size)
{
    // The attachments below go to whichever framebuffer is bound, so this has to come first.
    Bind();
    switch (format) {
    case Format::Multisampled:
        AttachSamples(m_colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        AttachSamples(m_depthSamples, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
        break;
    case Format::Color: AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8); break;
    case Format::Depth: AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24); break;
    case Format::ShadowMap:
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // Sampling then returns the result of a depth comparison instead of the depth. It acts on
        // the texture that AttachTexture has just left bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError(fmt::format("the graphics device cannot draw a picture of {} x {} pixels", size.x, size.y));
}

void Target::AttachTexture(unsigned attachment, unsigned storage)
{
    // Linear filtering blends the outcomes of neighbouring depth comparisons, which softens shadow
    // edges. The other formats are read texel by texel.
    const GLint filter = m_format == Format::ShadowMap ? GL_LINEAR : GL_NEAREST;
    BindTexture(kMaterialUnit, m_texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, m_size.x, m_size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, m_texture, 0);
}

void Target::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer); }

void Target::Clear(Color color) const
{
    Bind();
    glClearColor(color.r, color.g, color.b, color.a);
    // Clearing obeys the scissor box, which ClearAround relies on, and the depth mask, so depth
    // writes have to be on here.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::ClearAround(const Rect& kept) const
{
    const Vec2 size = m_size;
    glEnable(GL_SCISSOR_TEST);
    // Left, right, bottom and top. With a target of 100 x 80 and a kept area from (10, 0) to (90,
    // 80), the first two bars are 10 wide and the last two have no height, so they clear nothing.
    // The bars overlap at the corners, which is harmless as they share one colour.
    for (const Rect& bar : {Rect{{}, {kept.min.x, size.y}}, Rect{{kept.max.x, 0}, size}, Rect{{}, {size.x, kept.min.y}},
                            Rect{{0, kept.max.y}, size}}) {
        SetScissor(bar);
        Clear(kBlack);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Target::CopyTo(const Target& other) const
{
    Blit(other.m_framebuffer, other.m_format == Format::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

void Target::CopyToWindow() const { Blit(0, GL_COLOR_BUFFER_BIT); }

void Target::Blit(unsigned framebuffer, unsigned buffers) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and destination are the same rectangle because a multisampled source cannot be scaled
    // or shifted, and depth can only be copied with GL_NEAREST. Afterwards reading and drawing
    // stay bound to different framebuffers until the next Bind.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, buffers, GL_NEAREST);
}

std::vector<Color32> Target::ReadPixels() const
{
    std::vector<Color32> pixels(size_t(m_size.x) * size_t(m_size.y));
    Bind();
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Quillo::Gl
