#include "content/items/loot.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/standing_place.h"
#include "content/worlds/feature.h"
#include "engine/canvas/icons.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/interactions/buy_all_interact_behaviour.h"
#include "game/activities/interactions/collect_all_interact_behaviour.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/layers.h"
#include "game/world/tiles/tile.h"

// The two dealers who save the player a walk: the buyer takes all his loot at once, the collector empties the
// warehouses for him. Each stands behind his goods at the back of the feature's place, and the player steps onto the
// frame in front (-z, towards the camera); a wider zone round it shows what the deal is worth.

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Vec3 kGoodsSize{2.2f, 0.9f, 0.9f};
constexpr Vec3 kDealerSpot{0, 0, 0.85f};
constexpr Vec3 kCustomerSpot{0, 0, -1.35f};
constexpr Vec3 kZoneSize{2.4f, 2, 1.9f};
constexpr Vec3 kDisplayZoneSize{7, 3, 7};

/// A folding table with an open briefcase full of notes, and bundles stacked beside it.
MeshRef BuyerTableMesh()
{
    static const MeshRef mesh = [] {
        Model table;
        const float top = kGoodsSize.y;
        table.Box({kGoodsSize.x, 0.08f, kGoodsSize.z}, kCard).At(0, top - 0.04f, 0);
        table.Box({kGoodsSize.x - 0.1f, 0.05f, kGoodsSize.z - 0.1f}, kDarkWood).At(0, top - 0.1f, 0);
        for (const float x : {-kGoodsSize.x / 2 + 0.15f, kGoodsSize.x / 2 - 0.15f}) {
            table.Beam({x, 0, -kGoodsSize.z / 2 + 0.1f}, {x, top - 0.1f, kGoodsSize.z / 2 - 0.1f}, 0.06f, kIron);
            table.Beam({x, 0, kGoodsSize.z / 2 - 0.1f}, {x, top - 0.1f, -kGoodsSize.z / 2 + 0.1f}, 0.06f, kIron);
        }
        // The briefcase: a black shell, its lid standing open behind, and the notes inside.
        constexpr Vec3 kCase{1.1f, 0.16f, 0.7f};
        table.Box(kCase, kRubber).On(-0.3f, top, 0);
        table.Box({kCase.x, 0.7f, 0.08f}, kRubber).Pitch(-12).On(-0.3f, top, kCase.z / 2);
        table.Box({kCase.x - 0.14f, 0.56f, 0.02f}, kIron).Pitch(-12).On(-0.3f, top + 0.07f, kCase.z / 2 - 0.05f);
        table.Box({0.3f, 0.05f, 0.06f}, kGold).At(-0.3f, top + 0.06f, -kCase.z / 2 - 0.02f);
        const MeshRef cash = LootMesh(Currency::Type::Soft);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column)
                table.Add(cash->Data())
                    .Yaw(90)
                    .On(-0.55f + 0.5f * float(column), top + 0.12f, -0.15f + 0.3f * float(row));
        }
        // Bundles piled beside it, a little askew.
        for (int level = 0; level < 4; ++level)
            table.Add(cash->Data())
                .Yaw(float(level % 2 ? 8 : -6))
                .On(0.7f, top + LootHeight(Currency::Type::Soft) * float(level), -0.1f);
        table.Whole().ShadeFoot();
        return MakeMesh(table.Build());
    }();
    return mesh;
}

/// A hand truck loaded with crates, and a pallet of them at its side.
MeshRef CollectorCartMesh()
{
    static const MeshRef mesh = [] {
        Model cart;
        constexpr Vec3 kCrate{0.62f, 0.5f, 0.62f};
        const auto crate = [&](Vec3 at, float yaw) {
            cart.Box(kCrate, kWood).Yaw(yaw).On(at.x, at.y, at.z);
            cart.Box({kCrate.x + 0.02f, 0.08f, kCrate.z + 0.02f}, kDarkWood)
                .Yaw(yaw)
                .At(at.x, at.y + kCrate.y * 0.5f, at.z);
        };
        // The truck: two rails, a toe plate and two wheels, leaning back a little.
        for (const float x : {-0.3f, 0.3f})
            cart.Rod({x - 0.45f, 0.1f, -0.05f}, {x - 0.45f, 1.55f, 0.2f}, 0.04f, kDanger);
        cart.Box({0.72f, 0.04f, 0.4f}, kIron).At(-0.45f, 0.05f, -0.2f);
        for (const float x : {-0.88f, -0.02f})
            cart.Cylinder(0.16f, 0.1f, kRubber, 12).Roll(90).At(x, 0.16f, 0.05f);
        crate({-0.45f, 0.08f, -0.05f}, 4);
        crate({-0.45f, 0.08f + kCrate.y, -0.02f}, -5);
        // The pallet.
        cart.Box({1.0f, 0.14f, 0.9f}, kDarkWood).On(0.55f, 0, 0);
        crate({0.55f, 0.14f, 0}, 0);
        crate({0.55f, 0.14f + kCrate.y, 0.05f}, 12);
        cart.Whole().ShadeFoot();
        return MakeMesh(cart.Build());
    }();
    return mesh;
}

/// The dealer, his goods, the frame the player steps on, and the zone round it. Returns the dealer.
struct DealerPlace {
    Object& dealer;
    Object& zone;
    PlayerTrigger& displayTrigger;
};

DealerPlace BuildDealerPlace(const FeatureSite& site, const PersonModel& figure, const MeshRef& goods,
                             const Sprite& icon)
{
    Object& root = site.object;
    Object& stall = root.AddChild("Goods");
    stall.Add<MeshRenderer>(goods);
    stall.Add<BoxCollider>(kGoodsSize).m_center = {0, kGoodsSize.y / 2, 0};

    Object& dealer = root.AddChild("Dealer", kDealerSpot, {0, 180, 0});
    AddPerson(dealer, figure);

    Object& zone = root.AddChild("DealZone", kCustomerSpot);
    zone.SetLayer(Layers::kPlayerTrigger);
    zone.Add<BoxCollider>(kZoneSize).m_isTrigger = true;
    AddStandingPlace(zone, {kZoneSize.x, kZoneSize.z}, icon);

    Object& surroundings = root.AddChild("DisplayZone", kCustomerSpot);
    surroundings.Add<BoxCollider>(kDisplayZoneSize).m_isTrigger = true;
    return {dealer, zone, surroundings.Add<PlayerTrigger>()};
}

const PersonModel& BuyerFigure()
{
    static const PersonModel figure(Cast::Get().traders.back());
    return figure;
}

const PersonModel& CollectorFigure()
{
    static const PersonModel figure(Cast::Get().worker);
    return figure;
}

template <class Behaviour>
Behaviour& AddDeal(const FeatureSite& site, const DealerPlace& place, std::string_view icon)
{
    auto& deal = place.zone.Add<Behaviour>();
    deal.m_interactPlayerTrigger = place.zone.Add<PlayerTrigger>();
    deal.m_traderTransform = &place.dealer;
    deal.sprite = Icons::Get(icon);
    deal.m_outlineSprite = Icons::Outline(icon);
    site.tile.m_linkedInteractBehaviours.emplace_back(deal);
    return deal;
}

/// `buyer at 0 1.5 yaw 180`: buys all the player's loot at once, for a video.
void BuildBuyer(const FeatureSite& site)
{
    const DealerPlace place = BuildDealerPlace(site, BuyerFigure(), BuyerTableMesh(), Icons::Get("sell_all"));
    AddDeal<BuyAllInteractBehaviour>(site, place, "sell_all").m_buyAllDisplayPlayerTrigger = place.displayTrigger;
}

/// `collector at 0 1.5`: brings the player the stock of every staffed warehouse, for a video.
void BuildCollector(const FeatureSite& site)
{
    const DealerPlace place = BuildDealerPlace(site, CollectorFigure(), CollectorCartMesh(), Icons::Get("collect_all"));
    AddDeal<CollectAllInteractBehaviour>(site, place, "collect_all").m_collectAllDisplayPlayerTrigger =
        place.displayTrigger;
}

std::optional<MapIcon> DealIcon(std::string name, std::string_view icon)
{
    return MapIcon{.kind = MapIcon::Kind::Interaction,
                   .name = std::move(name),
                   .icon = {Icons::Get(icon), Icons::Outline(icon)},
                   .iconColor = kWhite,
                   .outlineColor = kCash};
}

std::optional<MapIcon> BuyerIcon(const MapLine& /*line*/) { return DealIcon("Buyer", "sell_all"); }
std::optional<MapIcon> CollectorIcon(const MapLine& /*line*/) { return DealIcon("Collector", "collect_all"); }

const Feature kBuyer("buyer", BuildBuyer, BuyerIcon);
const Feature kCollector("collector", BuildCollector, CollectorIcon);

}  // namespace
}  // namespace Quillo::Content
