/*
 * Turns a `warehouse` map line into a depot with a hall, a shutter door, a yard to stand in and a
 * pile of crates. BuildWarehouse reads the kinds of loot, builds the parts under the site's
 * object, then puts the behaviour and its inventory on the yard and points them at the other
 * parts. The hall's front face lies at z 0 and its body reaches towards +z, so whatever stands
 * before the door has a negative z. Meshes are shared between depots: halls are cached by stock
 * and city style, while the shutter and the crate are made once.
 */
#include "content/city/city_theme.h"
#include "content/items/loot.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/ui.h"
#include "content/scenery/standing_place.h"
#include "content/trade/loot_line.h"
#include "content/worlds/feature.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/layers.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/world/currency/inventory.h"
#include "game/world/tiles/tile.h"
#include "game/world/warehouse/warehouse_behaviour.h"
#include "game/world/warehouse/warehouse_upgradable.h"

#include <map>

namespace Quillo::Content {
namespace {

using namespace Palette;

// The depot's front (-z) faces the camera; its door opens onto the place where the player and the workers stand.
constexpr Vec3 kHall{4.0f, 4.4f, 2.6f};
constexpr Vec2 kDoor{2.4f, 2.3f};
// This is the hall's height of 4.4 less the door's 2.3. Raised that far, the shutter's top ends
// level with the walls and its lowest 0.2 still hangs in the doorway; a greater rise would push it
// into the roof.
constexpr float kDoorRise = 2.1f;
constexpr Vec3 kYardSize{3.0f, 2.0f, 2.0f};
constexpr Vec3 kDisplayZoneSize{8, 3, 8};
constexpr Vec3 kCrateSize{0.62f, 0.55f, 0.62f};
constexpr Color kShutter = Color::Hex(0xB4BFD0);
constexpr Color kShutterRib = Color::Hex(0x8E9AB0);
constexpr Color kHazard = kGold;

/// Brick walls round a wide doorway, a flat roof with a parapet and a vent, and a board over the door that shows a big
/// piece of each kind of loot kept here.
MeshData HallModel(std::span<const Currency::Type> stock, std::span<const Color> walls)
{
    // A theme needs at least one wall colour; the third, if there is one, becomes the trim.
    const Color wall = walls[0];
    const Color trim = walls.size() > 2 ? walls[2] : kDarkWood;
    const float halfWidth = kHall.x / 2;
    // What the doorway leaves on either side: (4 - 2.4) / 2 = 0.8, which centres the pillars at x
    // -1.6 and 1.6. BuildWarehouse works out the same width for the colliders.
    const float pillar = (kHall.x - kDoor.x) / 2;
    Model hall;
    hall.Box({kHall.x + 0.2f, 0.25f, kHall.z + 0.2f}, kPavement).At(0, 0.12f, kHall.z / 2);
    for (const float side : {-1.0f, 1.0f})
        hall.Box({pillar, kHall.y, kHall.z}, wall)
            .At(side * (halfWidth - pillar / 2), kHall.y / 2, kHall.z / 2)
            .ShadeFoot();
    hall.Box({kDoor.x, kHall.y - kDoor.y, kHall.z}, wall).At(0, kDoor.y + (kHall.y - kDoor.y) / 2, kHall.z / 2);
    hall.Box({kDoor.x, kDoor.y, 0.2f}, kIron).At(0, kDoor.y / 2, kHall.z - 0.1f);
    // Brick courses and a plinth.
    for (float y = 0.5f; y < kHall.y - 0.2f; y += 0.55f)
        for (const float side : {-1.0f, 1.0f})
            hall.Box({pillar + 0.02f, 0.05f, 0.04f}, trim).At(side * (halfWidth - pillar / 2), y, -0.02f);
    hall.Box({kHall.x + 0.08f, 0.45f, 0.1f}, trim).At(0, 0.22f, -0.04f);
    // The door frame, striped like a loading bay.
    for (const float side : {-1.0f, 1.0f})
        hall.Box({0.16f, kDoor.y, 0.16f}, kHazard).At(side * (kDoor.x / 2 + 0.08f), kDoor.y / 2, -0.06f);
    hall.Box({kDoor.x + 0.32f, 0.18f, 0.18f}, kHazard).At(0, kDoor.y + 0.09f, -0.06f);
    // Roof, parapet and a vent.
    hall.Box({kHall.x + 0.3f, 0.22f, kHall.z + 0.3f}, trim).At(0, kHall.y + 0.11f, kHall.z / 2);
    hall.Cylinder(0.35f, 0.5f, kSteel, 10).At(1.4f, kHall.y + 0.45f, kHall.z * 0.6f);
    hall.Cone(0.45f, 0.05f, 0.25f, kSteel, 10).At(1.4f, kHall.y + 0.8f, kHall.z * 0.6f);
    // The board and its loot.
    const float boardY = kDoor.y + 1.15f;
    hall.Box({kDoor.x + 0.6f, 1.2f, 0.16f}, kInk).At(0, boardY, -0.12f);
    // The card's front lies at z -0.22 and the ink's at -0.20, so the card covers the ink except
    // for a border 0.09 wide.
    hall.Box({kDoor.x + 0.42f, 1.02f, 0.18f}, kCard).At(0, boardY, -0.13f);
    // Shares a width of 2.5 equally and puts each piece in the middle of its share: one kind
    // stands at x 0, three stand at about -0.83, 0 and 0.83. An empty stock would divide by zero,
    // but LootNamedBy asks for at least one kind.
    const float spacing = (kDoor.x + 0.1f) / float(stock.size());
    for (size_t i = 0; i < stock.size(); ++i)
        hall.Add(LootMesh(stock[i])->Data())
            .Pitch(-90)
            .Scale(1.35f)
            .At(-kDoor.x / 2 - 0.05f + spacing * (float(i) + 0.5f), boardY, -0.3f);
    return hall.Build();
}

/// A roller shutter: ribbed steel with a handle at its foot.
MeshData ShutterModel()
{
    Model shutter;
    shutter.Box({kDoor.x, kDoor.y, 0.1f}, kShutter).At(0, kDoor.y / 2, 0);
    // The ribs are 0.14 deep on a sheet of 0.1, so they stand out 0.02 on both faces.
    for (float y = 0.2f; y < kDoor.y; y += 0.22f)
        shutter.Box({kDoor.x - 0.06f, 0.05f, 0.14f}, kShutterRib).At(0, y, 0);
    shutter.Box({0.5f, 0.08f, 0.18f}, kIron).At(0, 0.22f, -0.04f);
    return shutter.Build();
}

MeshData CrateModel()
{
    Model crate;
    crate.Box(kCrateSize, kWood).At(0, kCrateSize.y / 2, 0).ShadeFoot();
    for (const float side : {-1.0f, 1.0f}) {
        crate.Box({kCrateSize.x + 0.04f, 0.09f, kCrateSize.z + 0.04f}, kDarkWood)
            .At(0, kCrateSize.y / 2 + side * 0.2f, 0);
        crate.Beam({-kCrateSize.x / 2, 0.05f, -kCrateSize.z / 2 - 0.02f},
                   {kCrateSize.x / 2, kCrateSize.y - 0.05f, -kCrateSize.z / 2 - 0.02f}, 0.07f, kDarkWood);
    }
    return crate.Build();
}

MeshRef HallMesh(std::span<const Currency::Type> stock, CityStyle style)
{
    // The key owns a copy of the list, since a span would dangle once the caller's vector is gone.
    // Order counts: `Wallet Can` and `Can Wallet` get separate meshes, as their boards differ.
    static std::map<std::pair<std::vector<Currency::Type>, CityStyle>, MeshRef> halls;
    // The lookup inserts an empty reference for a new key, and the test below fills it through
    // `mesh`.
    MeshRef& mesh = halls[{{stock.begin(), stock.end()}, style}];
    if (!mesh)
        mesh = MakeMesh(HallModel(stock, ThemeOf(style).walls));
    return mesh;
}

/// Six crates stacked beside the door, in the order in which they fill.
void AddCrates(Object& root, WarehouseBehaviour& warehouse)
{
    static const MeshRef crate = MakeMesh(CrateModel());
    // Rows of three, two and one. The steps of 0.66 across and 0.56 up just exceed a crate's 0.62
    // by 0.55, and each upper crate sits half a step along, over the joint between two lower ones.
    const Vec3 spots[] = {{0, 0, 0},         {0.66f, 0, 0},     {1.32f, 0, 0},
                          {0.33f, 0.56f, 0}, {0.99f, 0.56f, 0}, {0.66f, 1.12f, 0}};
    Object& pile = root.AddChild("Crates", {kDoor.x / 2 + 0.55f, 0, -0.6f});
    for (const Vec3& spot : spots) {
        // The yaw grows with x, from 0 to about 22 degrees, which keeps the pile from looking too
        // regular.
        Object& box = pile.AddChild("Crate", spot, {0, spot.x * 17, 0});
        box.Add<MeshRenderer>(crate);
        auto& anim = box.Add<TransformTweenAnim>();
        anim.m_easeInType = Ease::OutBack;
        // The list runs from the bottom row up, so showing its first few crates never leaves one
        // hanging in the air.
        warehouse.m_crates.emplace_back(anim);
    }
}

/// The worker over his currency, on the row's colour, under a padlock until he is hired.
void BuildUpgradePicture(Object& root)
{
    Ui::Place(root, Ui::Filling());
    auto& picture = root.Add<WarehouseUpgradableDisplay>();
    picture.m_upgradeImageBackground = Ui::AddBox(root, "Background", kWhite, Ui::Inked(36));
    const Ui::OutlinedIcon worker = Ui::AddOutlinedIcon(root, {}, Ui::Filling({30, 50, 30, 10}));
    picture.m_workerImage = worker.icon;
    picture.m_outlineWorkerImage = worker.outline;
    const Ui::OutlinedIcon loot = Ui::AddOutlinedIcon(root, {}, Ui::Pinned(Anchor::kBottomRight, {-6, 50}, Vec2(90)));
    picture.m_workerCurrencyImage = loot.icon;
    picture.m_outlineWorkerCurrencyImage = loot.outline;
    picture.m_upgradedName = Ui::AddText(root, "", Ui::kCaption.Sized(36), Ui::BottomBand(4, 46, 8));
    // The shade and the padlock share one node, so that hiding it uncovers the whole picture at
    // once.
    Object& lock = Ui::AddNode(root, "UnlockCache");
    Ui::AddBox(lock, "Shade", kInk.WithAlpha(0.55f), Ui::Inked(36));
    Ui::AddIcon(lock, "lock", Ui::Centered(Vec2(110)));
    picture.m_unlockCache = &lock;
}

Template<AUpgradableDisplay> WarehouseUpgradePicture() { return {"WarehouseUpgradePicture", BuildUpgradePicture}; }

/// `warehouse Wallet Can CreditCard at 0 -0.5`: a depot that keeps those kinds of loot and hires a worker for each.
void BuildWarehouse(const FeatureSite& site)
{
    const std::vector<Currency::Type> stock = LootNamedBy(site.line);
    Object& root = site.object;

    Object& hall = root.AddChild("Hall");
    hall.Add<MeshRenderer>(HallMesh(stock, site.Style()));
    const float pillar = (kHall.x - kDoor.x) / 2;
    for (const float side : {-1.0f, 1.0f})
        hall.Add<BoxCollider>(Vec3(pillar, kHall.y, kHall.z),
                              Vec3(side * (kHall.x - pillar) / 2, kHall.y / 2, kHall.z / 2));
    // Blocks the doorway from z 1.41 to 1.71. With the shutter out of the way, a recess 1.41 deep
    // stays open behind the door while the rest of the hall is closed.
    hall.Add<BoxCollider>(Vec3(kDoor.x, kHall.y, 0.3f), Vec3(0, kHall.y / 2, kHall.z * 0.6f));

    static const MeshRef shutter = MakeMesh(ShutterModel());
    // The sheet spans z 0.07 to 0.17, behind the hall's front face at 0, so the wall above the
    // doorway hides it as it rises.
    Object& door = root.AddChild("Door", {0, 0, 0.12f});
    door.Add<MeshRenderer>(shutter);
    // The collider sits on the door's own object and therefore moves with the shutter.
    door.Add<BoxCollider>(Vec3(kDoor.x, kDoor.y, 0.1f), Vec3(0, kDoor.y / 2, 0));

    // Centred half its depth before the hall, the yard runs from z -2 to 0 and ends at the front
    // wall.
    Object& yard = root.AddChild("Yard", {0, 0, -kYardSize.z / 2});
    yard.SetLayer(Layers::kTask);
    yard.Add<BoxCollider>(kYardSize, Vec3(0, kYardSize.y / 2, 0)).m_isTrigger = true;
    AddStandingPlace(yard, {kYardSize.x, kYardSize.z}, AssetOf(stock.front()).sprite);
    // A child of the yard, so this offset puts it at z -0.7 from the depot's origin.
    Object& spawn = yard.AddChild("WorkerSpawn", {0, 0, 0.3f});
    Object& landing = root.AddChild("CurrencyPoint", {0, 1.2f, -0.2f});

    Object& surroundings = root.AddChild("DisplayZone", {0, 0, -1});
    surroundings.Add<BoxCollider>(kDisplayZoneSize).m_isTrigger = true;
    auto& displayTrigger = surroundings.Add<PlayerTrigger>();

    auto& warehouse = yard.Add<WarehouseBehaviour>();
    auto& inventory = yard.Add<Inventory>();
    // Only the kind of limit is chosen here; no amount is set.
    inventory.m_limit = Inventory::LimitType::CustomLimitPerCurrency;
    warehouse.m_inventory = inventory;
    warehouse.acceptedCurrencies = stock;
    warehouse.m_defaultWorkerAmount = 0;
    warehouse.m_currencyTransform = &landing;
    warehouse.m_workerSpawn = &spawn;
    warehouse.m_doorTransform = &door;
    warehouse.m_doorOffset = kDoorRise;
    warehouse.m_warehouseDisplayPlayerTrigger = displayTrigger;
    warehouse.name = "WAREHOUSE";
    // The first kind named on the line supplies the worker's picture here, the sprite of the
    // standing place and the map icon, so the order on the line matters.
    warehouse.sprite = AssetOf(stock.front()).workerSprite;
    warehouse.outline = AssetOf(stock.front()).workerOutlineSprite;
    warehouse.upgradableDisplay = WarehouseUpgradePicture();
    AddCrates(root, warehouse);
    // A tile has a single link for a warehouse, where trades go into a list: a second warehouse on
    // the same tile would replace the first.
    site.tile.m_linkedWarehouse = &warehouse;
}

std::optional<MapIcon> WarehouseIcon(const MapLine& line)
{
    // Reads the line again through LootNamedBy, so the icon is subject to the same checks as the
    // building.
    const GameAssets::CurrencyAsset& asset = AssetOf(LootNamedBy(line).front());
    return MapIcon{
        .kind = MapIcon::Kind::Warehouse, .name = "Warehouse", .icon = {asset.workerSprite, asset.workerOutlineSprite}};
}

const Feature kWarehouse("warehouse", BuildWarehouse, WarehouseIcon);

}  // namespace
}  // namespace Quillo::Content
