#include "game/ui/main_scene/map/minimap.h"

#include "game/world/world_plan.h"

namespace Quillo {
namespace {

/// A square with a border of one pixel on the longer side.
int SideOf(Int2 bounds) { return std::max(bounds.x, bounds.y) + 2; }

constexpr Color kEdgeLight{1, 1, 1, 0.18f};
constexpr Color kEdgeShade{0, 0, 0.1f, 0.36f};

/// The edges of a tile at each of these pixels, in a picture `side` tiles across.
std::vector<Color32> PaintEdges(const std::vector<Int2>& tiles, int side)
{
    constexpr int kCell = Minimap::kEdgeTexels;
    const int width = side * kCell;
    std::vector<Color32> pixels(size_t(width * width), Color32(kClear));
    for (const Int2& tile : tiles) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Rows run from the bottom: the top edge is the last row.
                Color texel = kClear;
                if (x == kCell - 1 || y == 0)
                    texel = kEdgeShade;
                else if (x == 0 || y == kCell - 1)
                    texel = kEdgeLight;
                pixels[size_t((tile.y * kCell + y) * width + tile.x * kCell + x)] = texel;
            }
        }
    }
    return pixels;
}

}  // namespace

Minimap::Minimap(int index, const WorldPlan* plan, const TilesSaves* saves) : plan(plan), index(index)
{
    const Int2 bounds = plan ? plan->Bounds() : Int2(0);
    const int side = SideOf(bounds);
    pixelSize = Vec2(float(side) * kTileSize);
    mapTexture = std::make_shared<Texture>(Int2(side), kClear);
    mapTexture->filter = Texture::Filter::Point;
    mapTexture->wrap = Texture::Wrap::Clamp;
    if (!plan) {
        edgeTexture = std::make_shared<Texture>(Int2(side * kEdgeTexels), kClear);
        return;
    }

    // The shorter side is centred; an odd margin leaves its spare pixel at the far end.
    offset = plan->minTile - 1 - (Int2(side) - bounds - 2) / 2;
    std::vector<Int2> pixels;
    for (const auto& [position, tile] : plan->tiles) {
        const TileSave* save = saves ? saves->Find(position) : nullptr;
        mapTexture->SetPixel(PixelOf(position), save && save->unlocked ? tile.tileColor : kLockedColor);
        pixels.push_back(PixelOf(position));
    }
    edgeTexture =
        std::make_shared<Texture>(Int2(side * kEdgeTexels), [pixels, side] { return PaintEdges(pixels, side); });
    edgeTexture->wrap = Texture::Wrap::Clamp;
}

Sprite Minimap::AsSprite() const { return {.texture = mapTexture, .size = pixelSize}; }
Sprite Minimap::EdgesAsSprite() const { return {.texture = edgeTexture, .size = pixelSize}; }

}  // namespace Quillo
