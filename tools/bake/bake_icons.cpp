// Packs rendered icons, and an outline derived from each, into one atlas with an index.
//
//     quillo-bake-icons ATLAS.png INDEX.json ICON.png...

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kAtlasWidth = 4096;
constexpr int kOutlineWidth = 8;  ///< Every icon gets a margin of this much, so that its outline has room.
constexpr int kGutter = 8;        ///< Around each picture, and the grid that they sit on: three clean mip levels.

using Pixel = std::array<uint8_t, 4>;

// Filtering blends in the colour of transparent pixels, so they take the colour of the edge that they surround.
constexpr Pixel kClearInk{0x1F, 0x22, 0x40, 0};
constexpr Pixel kClearWhite{255, 255, 255, 0};

struct Picture {
    Picture(int pictureWidth, int pictureHeight, Pixel clearPixel)
        : width(pictureWidth), height(pictureHeight), clear(clearPixel), pixels(size_t(width) * height, clear)
    {
    }

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Pixel Sample(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[size_t(y) * width + x] : clear;
    }

    int width;
    int height;
    Pixel clear;
    std::vector<Pixel> pixels;
    int left = 0;  ///< Its place in the atlas.
    int top = 0;
};

struct Icon {
    Picture picture;
    Picture outline;
};

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

/// A picture whose outer edge is light, such as a glow, must not be fringed with ink.
Pixel EdgeColorOf(std::span<const Pixel> pixels)
{
    const auto first = std::ranges::find_if(pixels, [](const Pixel& pixel) { return pixel[3] > 32; });
    return first == pixels.end() ? kClearInk : Pixel{(*first)[0], (*first)[1], (*first)[2], 0};
}

Picture LoadWithMargin(const std::filesystem::path& file)
{
    int width = 0;
    int height = 0;
    stbi_uc* bytes = stbi_load(file.c_str(), &width, &height, nullptr, 4);
    if (!bytes)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), stbi_failure_reason()));

    const std::span pixels(reinterpret_cast<const Pixel*>(bytes), size_t(width) * height);
    Picture picture(RoundUp(width, 2) + 2 * kOutlineWidth, RoundUp(height, 2) + 2 * kOutlineWidth, EdgeColorOf(pixels));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (const Pixel pixel = pixels[size_t(y) * width + x]; pixel[3] > 0)
                picture.At(x + kOutlineWidth, y + kOutlineWidth) = pixel;
        }
    }
    stbi_image_free(bytes);
    return picture;
}

/// How much of the two-by-two block at (x, y) lies within the outline's width of the icon.
float WidenedCoverage(const Picture& icon, int x, int y)
{
    constexpr int kReach = kOutlineWidth + 2;
    float nearest = kReach;
    for (int dy = 1 - kReach; dy <= kReach; ++dy) {
        for (int dx = 1 - kReach; dx <= kReach; ++dx) {
            if (const int alpha = icon.Sample(x + dx, y + dy)[3]; alpha > 64) {
                const float across = float(dx) - 0.5f;
                const float down = float(dy) - 0.5f;
                nearest = std::min(nearest, std::sqrt(across * across + down * down) + 1 - float(alpha) / 255);
            }
        }
    }
    return std::clamp((kOutlineWidth + 1 - nearest) / 2, 0.0f, 1.0f);
}

/// At half the resolution, which is plenty for a silhouette.
Picture OutlineOf(const Picture& icon)
{
    Picture outline(icon.width / 2, icon.height / 2, kClearWhite);
    for (int y = 0; y < outline.height; ++y) {
        for (int x = 0; x < outline.width; ++x) {
            const bool isInside = icon.Sample(2 * x, 2 * y)[3] == 255;
            outline.At(x, y)[3] = isInside ? 255 : uint8_t(255 * WidenedCoverage(icon, 2 * x, 2 * y));
        }
    }
    return outline;
}

/// Places the pictures on shelves, tallest first, and returns the height that they take.
int Pack(std::vector<Picture*>& pictures)
{
    std::ranges::sort(pictures, std::greater(), &Picture::height);
    int x = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
    for (Picture* picture : pictures) {
        const int width = RoundUp(picture->width + 2 * kGutter, kGutter);
        if (width > kAtlasWidth)
            throw std::runtime_error("an icon is wider than the atlas");
        if (x + width > kAtlasWidth) {
            x = 0;
            shelfTop = shelfBottom;
        }
        picture->left = x + kGutter;
        picture->top = shelfTop + kGutter;
        x += width;
        shelfBottom = std::max(shelfBottom, shelfTop + RoundUp(picture->height + 2 * kGutter, kGutter));
    }
    return shelfBottom;
}

Picture MakeAtlas(std::map<std::string, Icon>& icons)
{
    std::vector<Picture*> pictures;
    for (auto& [name, icon] : icons)
        pictures.insert(pictures.end(), {&icon.picture, &icon.outline});

    Picture atlas(kAtlasWidth, Pack(pictures), kClearInk);
    for (const Picture* picture : pictures) {
        for (int y = -kGutter; y < picture->height + kGutter; ++y) {
            for (int x = -kGutter; x < picture->width + kGutter; ++x)
                atlas.At(picture->left + x, picture->top + y) = picture->Sample(x, y);
        }
    }
    return atlas;
}

/// Regions are [x, y, width, height], from the bottom left.
std::string MakeIndex(const std::map<std::string, Icon>& icons, int atlasHeight)
{
    const auto region = [&](const Picture& p) {
        return fmt::format("[{}, {}, {}, {}]", p.left, atlasHeight - p.top - p.height, p.width, p.height);
    };
    std::vector<std::string> entries;
    entries.reserve(icons.size());
    for (const auto& [name, icon] : icons)
        entries.push_back(fmt::format(R"("{}": [{}, {}])", name, region(icon.picture), region(icon.outline)));
    return fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n"));
}

void Bake(const char* atlasFile, const char* indexFile, std::span<char*> iconFiles)
{
    std::map<std::string, Icon> icons;
    for (const std::filesystem::path file : iconFiles) {
        const Picture picture = LoadWithMargin(file);
        if (!icons.emplace(file.stem(), Icon{picture, OutlineOf(picture)}).second)
            throw std::runtime_error(fmt::format("two icons are named {}", file.stem().string()));
    }

    const Picture atlas = MakeAtlas(icons);
    stbi_write_force_png_filter = 1;  // Trying all five on each row triples the time and gains little.
    if (!stbi_write_png(atlasFile, atlas.width, atlas.height, 4, atlas.pixels.data(), 0))
        throw std::runtime_error(fmt::format("cannot write {}", atlasFile));
    if (!(std::ofstream(indexFile) << MakeIndex(icons, atlas.height) << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", indexFile));
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc < 4)
            throw std::runtime_error("expected ATLAS.png INDEX.json ICON.png...");
        Bake(argv[1], argv[2], {argv + 3, argv + argc});
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quillo-bake-icons: {}\n", failure.what());
        return 1;
    }
}
