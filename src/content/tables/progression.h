#pragma once

namespace Quillo {
struct GameAssets;
}

namespace Quillo::Content {

/// The objective chain of the first world and the chapters of the tutorial that stands in for it, from
/// data/objectives.json and data/tutorial.json.
void AddProgression(GameAssets& assets);

}  // namespace Quillo::Content
