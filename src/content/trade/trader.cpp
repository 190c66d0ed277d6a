#include "content/items/loot.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/standing_place.h"
#include "content/trade/loot_line.h"
#include "content/trade/trade_displays.h"
#include "content/worlds/feature.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/layers.h"
#include "game/world/tiles/tile.h"
#include "game/world/trade/trade_behaviour.h"

#include <map>

namespace Quillo::Content {
namespace {

using namespace Palette;

// The stall stands at the back of the feature's place, and the player stands in front of it (-z, towards the camera).
constexpr Vec3 kStallSize{2.6f, 1.05f, 1.0f};
constexpr Vec3 kTraderSpot{0, 0, 0.75f};
constexpr Vec3 kCustomerSpot{0, 0, -1.45f};
constexpr Vec3 kZoneSize{2.4f, 2, 1.9f};
constexpr Vec3 kDisplayZoneSize{7, 3, 7};
constexpr Vec3 kDisplayPoint{0, 2.2f, 0.75f};
constexpr Vec3 kNotificationOffset{0, 1.1f, 0};

/// A market stall in the colour of the first loot it buys: a counter with the loot piled on it, a striped awning on
/// posts, and a board on top that carries a big piece of each kind it buys.
MeshData StallModel(std::span<const Currency::Type> loot)
{
    const Color colour = AssetOf(loot.front()).groupColor;
    const float halfWidth = kStallSize.x / 2;
    Model stall;
    // The counter: a wooden body with a coloured front panel and a pale top.
    stall.Box({kStallSize.x, kStallSize.y, kStallSize.z}, kWood).At(0, kStallSize.y / 2, 0).ShadeFoot();
    stall.Box({kStallSize.x - 0.3f, kStallSize.y - 0.35f, 0.08f}, colour).At(0, kStallSize.y / 2, -kStallSize.z / 2);
    stall.Box({kStallSize.x + 0.16f, 0.12f, kStallSize.z + 0.16f}, kCard).At(0, kStallSize.y + 0.06f, 0);
    // Posts and the awning, striped in the stall's colour and cream.
    constexpr float kPostHeight = 2.55f;
    for (const float x : {-halfWidth + 0.08f, halfWidth - 0.08f})
        for (const float z : {-kStallSize.z / 2 + 0.08f, kStallSize.z / 2 + 0.6f})
            stall.Cylinder(0.07f, kPostHeight, kDarkWood, 8).At(x, kPostHeight / 2, z);
    constexpr int kStripes = 6;
    const float stripe = (kStallSize.x + 0.4f) / kStripes;
    for (int i = 0; i < kStripes; ++i)
        stall.Wedge({stripe, 0.42f, kStallSize.z + 1.1f}, i % 2 ? kCard : colour)
            .Pitch(180)
            .At(-halfWidth - 0.2f + stripe * (i + 0.5f), kPostHeight + 0.2f, 0.3f);
    // A scalloped valance at the front.
    stall.Cylinder(0.13f, stripe * 0.9f, colour, 8)
        .Roll(90)
        .At(-halfWidth - 0.2f + stripe * 0.5f, kPostHeight - 0.02f, -kStallSize.z / 2 - 0.26f)
        .Repeat(kStripes, {stripe, 0, 0});
    // The board: a cream card framed in ink, with a big piece of each loot standing on it.
    constexpr float kBoardY = kPostHeight + 0.85f;
    stall.Box({kStallSize.x - 0.2f, 0.95f, 0.14f}, kInk).At(0, kBoardY, 0.25f);
    stall.Box({kStallSize.x - 0.38f, 0.8f, 0.16f}, kCard).At(0, kBoardY, 0.24f);
    const float spacing = (kStallSize.x - 0.6f) / float(loot.size());
    for (size_t i = 0; i < loot.size(); ++i) {
        const float x = -kStallSize.x / 2 + 0.3f + spacing * (float(i) + 0.5f);
        stall.Add(LootMesh(loot[i])->Data()).Pitch(-90).Scale(1.25f).At(x, kBoardY, 0.1f);
        // And a little pile of it on the counter.
        stall.Add(LootMesh(loot[i])->Data()).Yaw(20.0f * float(i) - 15).At(x * 0.8f, kStallSize.y + 0.16f, -0.1f);
        stall.Add(LootMesh(loot[i])->Data())
            .Yaw(-10)
            .At(x * 0.8f + 0.05f, kStallSize.y + 0.16f + LootHeight(loot[i]), -0.08f);
    }
    return stall.Build();
}

MeshRef StallMesh(std::span<const Currency::Type> loot)
{
    static std::map<std::vector<Currency::Type>, MeshRef> stalls;
    MeshRef& mesh = stalls[{loot.begin(), loot.end()}];
    if (!mesh)
        mesh = MakeMesh(StallModel(loot));
    return mesh;
}

const PersonModel& TraderFigure(size_t index)
{
    static std::vector<PersonModel> figures = [] {
        std::vector<PersonModel> made;
        for (const Figure& figure : Cast::Get().traders)
            made.emplace_back(figure);
        return made;
    }();
    return figures.at(index % figures.size());
}

/// `trader Wallet Can at 2 -1 yaw 180`: a stall that buys those kinds of loot for cash.
void BuildTrader(const FeatureSite& site)
{
    const std::vector<Currency::Type> loot = LootNamedBy(site.line);
    Object& root = site.object;
    const size_t figure = size_t(std::abs(site.tile.position.x * 7 + site.tile.position.y * 3));

    Object& stall = root.AddChild("Stall");
    stall.Add<MeshRenderer>(StallMesh(loot));
    stall.Add<BoxCollider>(kStallSize).m_center = {0, kStallSize.y / 2, 0};

    Object& trader = root.AddChild("Trader", kTraderSpot, {0, 180, 0});
    AddPerson(trader, TraderFigure(figure));
    Object& displayPoint = root.AddChild("DisplayPoint", kDisplayPoint);

    Object& zone = root.AddChild("SaleZone", kCustomerSpot);
    zone.SetLayer(Layers::kPlayerTrigger);
    zone.Add<BoxCollider>(kZoneSize).m_isTrigger = true;
    AddStandingPlace(zone, {kZoneSize.x, kZoneSize.z}, AssetOf(Currency::Type::Soft).sprite);

    Object& surroundings = root.AddChild("DisplayZone", kCustomerSpot);
    surroundings.Add<BoxCollider>(kDisplayZoneSize).m_isTrigger = true;
    auto& displayTrigger = surroundings.Add<PlayerTrigger>();

    auto& behaviour = zone.Add<TradeBehaviour>();
    for (const Currency::Type type : loot)
        behaviour.m_tradeList.push_back({.baseCurrencyType = type});
    behaviour.m_traderTransform = &trader;
    behaviour.m_displayPlayerTrigger = displayTrigger;
    behaviour.m_conditionDisplayTransform = &displayPoint;
    behaviour.m_notificationWorldOffset = kNotificationOffset;
    behaviour.name = AssetOf(loot.front()).name + " TRADER";
    behaviour.sprite = AssetOf(loot.front()).sprite;
    behaviour.outline = AssetOf(loot.front()).outlineSprite;
    behaviour.upgradableDisplay = TradeUpgradePicture();
    site.tile.m_linkedTrades.push_back(&behaviour);
}

std::optional<MapIcon> TraderIcon(const MapLine& line)
{
    const GameAssets::CurrencyAsset& asset = AssetOf(LootNamedBy(line).front());
    return MapIcon{.kind = MapIcon::Kind::Trade,
                   .name = asset.name + " trader",
                   .icon = {asset.sprite, asset.outlineSprite},
                   .iconColor = asset.groupColor,  // Tinted, unlike the stations of the same loot.
                   .outlineColor = kWhite};
}

const Feature kTrader("trader", BuildTrader, TraderIcon);

}  // namespace
}  // namespace Quillo::Content
