#pragma once

namespace Quillo {
class Tile;
}

namespace Quillo::Content {

/// Confetti, spray and dust round a tile that is growing out of the sea. Nothing for one that is only restored.
void CelebrateArrival(Tile& tile);

}  // namespace Quillo::Content
