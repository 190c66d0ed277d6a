#pragma once

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "game/core/save/saved_datas.h"

#include <memory>

namespace Quillo {

struct WorldPlan;

/// The picture of one world's grid, one pixel per tile, read from its plan and its saved tiles. The map panel shows
/// it, and paints a pixel whenever a tile of the current world unlocks.
class Minimap {
public:
    static constexpr float kTileSize = 100;  ///< Interface units per pixel.
    /// A tile that is not open yet: a deep navy (hue 226°, saturation 0.9, value 0.35).
    static constexpr Color kLockedColor{0.035f, 0.1085f, 0.35f, 1};
    static constexpr int kEdgeTexels = 16;  ///< Texels across a tile of the edges' picture.

    /// An empty picture for a world that there is not.
    Minimap(int index, const WorldPlan* plan, const TilesSaves* saves);

    const WorldPlan* plan;
    Int2 offset;  ///< The tile drawn at pixel (0, 0).
    std::shared_ptr<Texture> mapTexture;
    /// Drawn over the picture: each tile of the plan lit along its top and left edges and shaded along the others,
    /// so that a block of tiles to come reads as the streets that it holds.
    std::shared_ptr<Texture> edgeTexture;
    Vec2 pixelSize;  ///< The size that the picture is shown at.
    int index;

    Int2 PixelOf(Int2 tile) const { return tile - offset; }
    /// The corner of a tile's square, from the picture's lower left corner.
    Vec2 PlaceOf(Int2 tile) const { return Vec2(PixelOf(tile)) * kTileSize; }
    Sprite AsSprite() const;
    Sprite EdgesAsSprite() const;
};

}  // namespace Quillo
