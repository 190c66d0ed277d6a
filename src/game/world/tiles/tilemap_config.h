#pragma once

namespace Quillo {

struct TilemapConfig {
    float tileSize = 1;             ///< The edge of a tile, in units.
    bool centerOnWorldZero = true;  ///< Whether the origin is the centre of tile (0, 0) or its corner.
};

}  // namespace Quillo
