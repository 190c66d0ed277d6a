#pragma once

#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillo {

/// A picture with straight alpha, rows from the bottom. Like a Mesh it needs no graphics context, and one that is
/// made from a file or a painter holds no pixels until it is first drawn or read.
class Texture : public Tracked {
public:
    enum class Filter { Point, Smooth, Mipmapped };
    enum class Wrap { Clamp, Repeat };
    using Painter = std::function<std::vector<Color32>()>;

    Texture(Int2 size, Color fill);
    Texture(Int2 size, Painter paint);
    /// A baked PNG. A missing or malformed one is a FatalError.
    static std::shared_ptr<Texture> Load(std::string assetName);

    Filter filter = Filter::Smooth;
    Wrap wrap = Wrap::Clamp;

    Int2 Size() const { return m_size; }
    std::span<const Color32> Pixels() const;
    /// Frees the pixels of a picture that was never changed. They are made again if they are read again.
    void ReleasePixels() const;
    /// A pixel outside the picture is ignored.
    void SetPixel(Int2 at, Color color);
    /// Copies a block of rows, `width` pixels each, to a corner. It must fit.
    void SetPixels(Int2 corner, int width, std::span<const Color32> block);
    /// Rises with every change.
    uint32_t Version() const { return m_version; }

private:
    Int2 m_size;
    Painter m_paint;  ///< Empty once the picture has been changed.
    mutable std::vector<Color32> m_pixels;
    uint32_t m_version = 1;
};

using TextureRef = std::shared_ptr<const Texture>;

/// A region of a texture. Empty without one.
struct Sprite {
    TextureRef texture;
    Rect uv{{0, 0}, {1, 1}};
    Vec2 size;    ///< Its natural size, in canvas pixels.
    Vec4 border;  ///< What slicing leaves unstretched: left, bottom, right, top, in canvas pixels.

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace Quillo
