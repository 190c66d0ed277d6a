#pragma once

#include "content/kit/model.h"

/// The models behind LootMesh(), which stands each on its origin. A pile shows mostly their sides, so each carries
/// its colours there too.
namespace Quillo::Content::Loot {

Model Cash();
Model Gem();
Model TileToken();

Model Wallet();
Model Can();
Model Card(Color face, Color stripe, Color chip);
Model Tire();
Model HotDog();
Model Burger();
Model Wheel();

Model Phone(Color body, Color screen);
Model Earbuds();
Model Laptop();
Model Tv();

Model Token(Color body, Color marks);
Model Ingot();
Model Bracelet();
Model Champagne();
Model Shirt();
Model Handbag();
Model Necklace();
Model Ring();

}  // namespace Quillo::Content::Loot
