#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <span>
#include <utility>
#include <vector>

/// The renderer's dealings with OpenGL ES. Nothing outside engine/render/ needs them.
namespace Quillo::Gl {

enum class Kind { Buffer, Texture, Renderbuffer, Framebuffer, VertexArray, Program };

unsigned Create(Kind kind);
void Delete(Kind kind, unsigned id);

/// Owns one object of the context.
template <Kind kKind>
class Owned {
public:
    Owned() : m_id(Create(kKind)) {}
    ~Owned() { Delete(kKind, m_id); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    operator unsigned() const { return m_id; }

private:
    unsigned m_id;
};

class Buffer : public Owned<Kind::Buffer> {
public:
    /// Replaces the contents, and leaves the buffer bound to `target`.
    template <class T>
    void Fill(unsigned target, const std::vector<T>& items)
    {
        Fill(target, std::as_bytes(std::span(items)));
    }

    void Fill(unsigned target, std::span<const std::byte> bytes);

private:
    size_t m_capacity = 0;
};

/// The texture units.
enum Unit { kMaterialUnit = 0, kShadowUnit = 4, kSceneColorUnit, kSceneDepthUnit };

/// The attribute locations. The overlay's channels take the places of what only surfaces have.
enum Attribute { kPosition, kColor, kUv, kNormal, kGlow, kModelX, kModelY, kModelZ, kTint, kChannel0 = kNormal };

void BindTexture(int unit, unsigned texture);
/// Points an attribute at floats in the bound buffer.
void PointAtFloats(int attribute, int count, size_t stride, size_t offset);
void PointAtColor32(int attribute, size_t stride, size_t offset);
void SetViewport(const Rect& pixels);
void SetScissor(const Rect& pixels);

/// Something to draw into.
class Target {
public:
    enum class Format {
        Multisampled,  ///< Colour and depth, multisampled on a graphics chip, to be resolved into the other two.
        Color,
        Depth,
        ShadowMap,
    };

    Target(Format format, Int2 size);

    Int2 Size() const { return m_size; }
    /// Not of a multisampled one.
    unsigned GetTexture() const { return m_texture; }

    void Bind() const;
    /// Binds it too.
    void Clear(Color color) const;
    /// Paints everything outside `kept` black.
    void ClearAround(const Rect& kept) const;
    /// Copies or resolves what the other one holds: the colour or the depth.
    void CopyTo(const Target& other) const;
    void CopyToWindow() const;
    /// Rows from the bottom.
    std::vector<Color32> ReadPixels() const;

private:
    void AttachTexture(unsigned attachment, unsigned storage);
    void Blit(unsigned framebuffer, unsigned buffers) const;

    Format m_format;
    Int2 m_size;
    Owned<Kind::Framebuffer> m_framebuffer;
    Owned<Kind::Texture> m_texture;
    Owned<Kind::Renderbuffer> m_colorSamples;
    Owned<Kind::Renderbuffer> m_depthSamples;
};

}  // namespace Quillo::Gl
