#include "game/ui/main_scene/map/minimap.h"

#include "game/world/world_plan.h"

namespace Quillo {
namespace {

/// A square with a border of one pixel on the longer side.
int SideOf(Int2 bounds) { return std::max(bounds.x, bounds.y) + 2; }

}  // namespace

Minimap::Minimap(int index, const WorldPlan* plan, const TilesSaves* saves) : plan(plan), index(index)
{
    const Int2 bounds = plan ? plan->Bounds() : Int2(0);
    const int side = SideOf(bounds);
    pixelSize = Vec2(float(side) * kTileSize);
    mapTexture = std::make_shared<Texture>(Int2(side), kClear);
    mapTexture->filter = Texture::Filter::Point;
    mapTexture->wrap = Texture::Wrap::Clamp;
    if (!plan)
        return;

    // The shorter side is centred; an odd margin leaves its spare pixel at the far end.
    offset = plan->minTile - 1 - (Int2(side) - bounds - 2) / 2;
    for (const auto& [position, tile] : plan->tiles) {
        const TileSave* save = saves ? saves->Find(position) : nullptr;
        mapTexture->SetPixel(PixelOf(position), save && save->unlocked ? tile.tileColor : LockedShade(tile.tileColor));
    }
}

Sprite Minimap::AsSprite() const { return {.texture = mapTexture, .size = pixelSize}; }

}  // namespace Quillo
