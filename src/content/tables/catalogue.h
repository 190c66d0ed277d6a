#pragma once

namespace Quillo {
struct GameAssets;
}

namespace Quillo::Content {

/// Fills the catalogue of skins, vehicles, haircuts and accessories from data/catalogue/. A skin describes its figure
/// there, a vehicle names a model of characters/vehicle_models.cpp, and a haircut or an accessory is shown on the
/// first skin. The first of each list is the default. Saves hold positions in these lists, so new entries go at the
/// end.
void AddCatalogue(GameAssets& assets);

}  // namespace Quillo::Content
