/*
 * Turns a currency type into a mesh that all its pieces share. ModelOf picks the builder and its
 * colours, and LootMesh stands the model on its origin, darkens its foot and keeps the result for
 * later calls. LootHeight measures that same mesh, so asking for a height first also builds it.
 */
#include "content/items/loot.h"

#include "content/items/loot_models.h"
#include "content/kit/palette.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

Model ModelOf(Currency::Type type)
{
    using enum Currency::Type;
    // There is no default case, so a compiler can warn when a new currency has no model here. A
    // value that matches no case gets an empty model.
    switch (type) {
    case Soft: return Loot::Cash();
    case Hard: return Loot::Gem();
    case Tile: return Loot::TileToken();
    case CreditCard: return Loot::Card(kRare, kInk, kGold);
    case Wallet: return Loot::Wallet();
    case Tire: return Loot::Tire();
    case Wheel: return Loot::Wheel();
    case HotDog: return Loot::HotDog();
    case Can: return Loot::Can();
    case Phone: return Loot::Phone(kIron, kWater);
    case AirPod: return Loot::Earbuds();
    case GoldIngot: return Loot::Ingot();
    case Jewelry: return Loot::Bracelet();
    case RedToken: return Loot::Token(kDanger, kCard);
    case BlackToken: return Loot::Token(kRubber, kGold);
    case GoldenCreditCard: return Loot::Card(kGold, kDarkWood, kCard);
    case GoldenPhone: return Loot::Phone(kGold, kEpic);
    case Laptop: return Loot::Laptop();
    case Tv: return Loot::Tv();
    case Burger: return Loot::Burger();
    case Champagne: return Loot::Champagne();
    case Versacce: return Loot::Shirt();
    case Gucci: return Loot::Handbag();
    case GoldenNecklace: return Loot::Necklace();
    case DiamondRing: return Loot::Ring();
    }
    return {};
}

}  // namespace

MeshRef LootMesh(Currency::Type type)
{
    // One slot for each currency name; a type beyond them makes at() throw.
    static std::array<MeshRef, kCurrencyNames.size()> meshes;
    MeshRef& mesh = meshes.at(size_t(type));
    if (!mesh) {
        Model model = ModelOf(type);
        // The darker foot parts one piece of a pile from the next.
        model.Whole().On(0, 0, 0).ShadeFoot(0.25f, 0.07f);
        mesh = MakeMesh(model.Build());
    }
    return mesh;
}

// The model stands on its origin, so the top of its bounds is its full height.
float LootHeight(Currency::Type type) { return LootMesh(type)->GetBounds().max.y; }

}  // namespace Quillo::Content
