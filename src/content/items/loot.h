#pragma once

#include "engine/render/mesh.h"
#include "game/world/currency/currency.h"

namespace Quillo::Content {

/// One piece of a currency: loot, a bundle of notes, a gem or a tile token. It lies flat on its origin, about 0.5
/// wide (x), 0.3 to 0.5 deep and 0.1 to 0.2 high. Each is built once.
MeshRef LootMesh(Currency::Type type);

/// The distance from one piece to the next in a pile.
float LootHeight(Currency::Type type);

}  // namespace Quillo::Content
