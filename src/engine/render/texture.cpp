#include "engine/render/texture.h"

#include "engine/base/assets.h"
#include "engine/base/check.h"

#include <fmt/format.h>
#include <stb_image.h>

namespace Quillo {
namespace {

[[noreturn]] void RejectPicture(std::string_view assetName)
{
    throw FatalError(fmt::format("{}: expected a PNG picture", assetName));
}

const stbi_uc* BytesOf(const std::string& file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

std::vector<Color32> Decode(const std::string& file, std::string_view assetName)
{
    Int2 size;
    stbi_set_flip_vertically_on_load(true);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load_from_memory(BytesOf(file), int(file.size()), &size.x, &size.y, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!bytes)
        RejectPicture(assetName);
    const auto* pixels = reinterpret_cast<const Color32*>(bytes.get());
    return {pixels, pixels + size.x * size.y};
}

}  // namespace

Texture::Texture(Int2 size, Color fill) : Texture(size, [=] { return std::vector<Color32>(size.x * size.y, fill); }) {}

Texture::Texture(Int2 size, Painter paint) : m_size(size), m_paint(std::move(paint))
{
    Check(size.x > 0 && size.y > 0, "a texture needs at least one pixel");
}

std::shared_ptr<Texture> Texture::Load(std::string assetName)
{
    std::string file = Assets::Read(assetName);
    Int2 size;
    if (!stbi_info_from_memory(BytesOf(file), int(file.size()), &size.x, &size.y, nullptr))
        RejectPicture(assetName);
    return std::make_shared<Texture>(
        size, [file = std::move(file), name = std::move(assetName)] { return Decode(file, name); });
}

std::span<const Color32> Texture::Pixels() const
{
    if (m_pixels.empty()) {
        std::vector<Color32> painted = m_paint();
        Check(std::ssize(painted) == m_size.x * m_size.y, "a painter must fill its texture exactly");
        m_pixels = std::move(painted);
    }
    return m_pixels;
}

void Texture::ReleasePixels() const
{
    if (m_paint)
        m_pixels = std::vector<Color32>();
}

void Texture::SetPixel(Int2 at, Color color)
{
    const Color32 pixel = color;
    if (at.x >= 0 && at.y >= 0 && at.x < m_size.x && at.y < m_size.y)
        SetPixels(at, 1, {&pixel, 1});
}

void Texture::SetPixels(Int2 corner, int width, std::span<const Color32> block)
{
    Check(width > 0, "a block of pixels needs a width");
    const int height = int(block.size()) / width;
    Check(corner.x >= 0 && corner.y >= 0 && corner.x + width <= m_size.x && corner.y + height <= m_size.y,
          "a block of pixels must fit its texture");
    Pixels();
    m_paint = nullptr;
    for (int row = 0; row < height; ++row)
        std::copy_n(&block[row * width], width, &m_pixels[(corner.y + row) * m_size.x + corner.x]);
    ++m_version;
}

}  // namespace Quillo
