#pragma once

#include "content/characters/skin.h"

namespace Quillo::Content {

/// What the player can look like, by the names that data/cosmetics.json uses.
Dictionary<std::string, Figure> PlayerLooks();

/// A look with the accessory slots that all the player's skins share.
SkinDesign PlayerSkinDesign(Figure figure);

}  // namespace Quillo::Content
