#pragma once

namespace Quillo {
class Object;
class Tile;
}  // namespace Quillo

/// The city's law: cops who patrol the stations near their tile, and guards who keep a post by theirs.
namespace Quillo::Content {

/// Makes `root` a cop of that tile, asleep until the tile has appeared.
void BuildCop(Object& root, Tile& tile);
/// Makes `root` a guard of that tile, posted where `root` stands and watching the tile's stations built so far.
void BuildGuard(Object& root, Tile& tile);

}  // namespace Quillo::Content
