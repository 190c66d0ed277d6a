#pragma once

namespace Quillo {
struct GameAssets;
}

namespace Quillo::Content {

/// Fills the catalogue of skins and vehicles from data/catalogue/. A skin describes its figure there, and a vehicle
/// names a model of characters/vehicle_models.cpp. The first of each list is the default. Saves hold positions in
/// these lists, so new entries go at the end.
void AddCatalogue(GameAssets& assets);

}  // namespace Quillo::Content
