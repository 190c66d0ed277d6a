#pragma once

namespace Quillo {
struct GameAssets;
}

namespace Quillo::Content {

/// Fills the catalogue of skins and vehicles from data/cosmetics.json, whose entries name a look of
/// characters/player_skins.cpp or characters/vehicle_models.cpp. The first of each list is the default. Saves hold
/// positions in these lists, so new entries go at the end.
void AddCosmetics(GameAssets& assets);

}  // namespace Quillo::Content
