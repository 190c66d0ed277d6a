/*
 * Makes the game's level assets from its world maps. Each asset pairs a template, which builds the
 * world's objects when it is instantiated, with a plan that is worked out at once and holds the
 * zones, the bounds and a summary of each tile. AddWorlds runs this for the loaded maps, and
 * BuildWorld puts the tilemap, cameras, sea and crowd under one world object.
 */
#include "content/worlds/world_builder.h"

#include "content/characters/street_people.h"
#include "content/city/prop.h"
#include "content/city/tile_look.h"
#include "content/scenery/outdoors.h"
#include "content/worlds/feature.h"
#include "content/worlds/payment_pad.h"
#include "content/worlds/tile_builder.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "game/characters/pedestrians/ai_tilemap_spawner.h"
#include "game/core/layers.h"
#include "game/world/level.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo::Content {
namespace {

std::vector<ZoneLayer> ZoneLayersOf(const WorldMap& map)
{
    ZoneLayer districts{.layerName = "district"};
    for (const MapDistrict& district : map.districts) {
        districts.zones.push_back({district.name});
        districts.zonesPrice.push_back({district.price});
    }
    ZoneLayer cities{.layerName = "city"};
    for (const MapCity& city : map.cities)
        cities.zones.push_back({city.name, city.gang});
    // Cities have no price of their own, but the resize gives each a default entry so that
    // zonesPrice stays as long as zones.
    cities.zonesPrice.resize(cities.zones.size());
    return {districts, cities};
}

std::optional<MapIcon> IconOf(const MapTile& tile)
{
    std::optional<MapIcon> chosen;
    for (const MapLine& line : tile.features) {
        // The lowest kind wins, and the strict comparison keeps the earlier line on a tie: kinds
        // 2, 1, 1 give the second line's icon.
        if (std::optional icon = Feature::Of(line).IconFor(line); icon && (!chosen || icon->kind < chosen->kind))
            chosen = std::move(icon);
    }
    return chosen;
}

WorldPlan PlanOf(const WorldMap& map)
{
    WorldPlan plan{
        .zoneLayers = ZoneLayersOf(map), .minTile = map.minTile, .maxTile = map.maxTile, .spawnPoint = map.spawn};
    for (const MapTile& tile : map.tiles) {
        // A misspelt feature or prop stops the start, and not the first flight to its world.
        std::ranges::for_each(tile.features, Feature::Of);
        std::ranges::for_each(tile.dressing, CheckProp);
        // The icon is looked up when the function is called, through a reference to the tile
        // inside the map, so map.tiles must not be moved or resized after this.
        plan.tiles.Add(tile.position, {TileMapColor(map, tile), ZonesOf(tile), [&tile] { return IconOf(tile); }});
    }
    return plan;
}

Tilemap& AddTilemap(Object& world, const WorldMap& map)
{
    Tilemap& tilemap = world.AddChild("Tilemap").Add<Tilemap>();
    tilemap.spawnPoint = map.spawn;
    tilemap.helicopterPoint = map.helicopter;
    // Both ends are inside the map, hence the 1: tiles from -2 to 3 make 6.
    tilemap.bounds = map.maxTile - map.minTile + 1;
    tilemap.minXTile = map.minTile.x;
    tilemap.minYTile = map.minTile.y;
    tilemap.maxXTile = map.maxTile.x;
    tilemap.maxYTile = map.maxTile.y;
    tilemap.zoneLayers = ZoneLayersOf(map);
    tilemap.zonesPricing = {map.priceCoefForTasks, map.priceCoefForTrades, map.priceCoefForWarehouse};
    tilemap.tilemapCurrencies = map.currencies;
    // The tilemap's own settings are filled in first, since AddTile hands the tilemap to the tiles
    // and, through them, to their features.
    for (const MapTile& tile : map.tiles)
        tilemap.tiles.Add(tile.position, AddTile(tilemap, map, tile));
    return tilemap;
}

/// Looks at `subject` from `distance` times as far as the game's view, and `yaw` degrees round from it.
VirtualCamera& AddCamera(Object& parent, std::string name, Vec3 subject, float distance, float yaw = 0)
{
    // The offset is turned about the vertical and then scaled, and the camera gets the same yaw,
    // so it still faces the subject from the new side. A distance of 0.6 is closer than the game's
    // view, and 3 is three times as far.
    const Vec3 position = subject + AngleAxis(yaw, kUp) * CameraOffset() * distance;
    VirtualCamera& camera = parent.AddChild(std::move(name), position, {kCameraPitch, yaw, 0}).Add<VirtualCamera>();
    camera.m_fieldOfView = kCameraFieldOfView;
    return camera;
}

void AddCameras(Level& level, const WorldMap& map)
{
    using TilemapUtilities::TilePosToWorldPos;
    Object& cameras = level.GetObject().AddChild("Cameras");
    const Vec3 spawn = TilePosToWorldPos(map.spawn);
    const Vec3 helipad = TilePosToWorldPos(map.helicopter);
    level.m_startVirtualCamera = AddCamera(cameras, "Start", spawn, 1);
    // Live, it would take the view from the camera that follows the player, whose priority is the same.
    level.m_startVirtualCamera->SetEnabled(false);
    level.m_levelVirtualCamera = AddCamera(cameras, "Level", spawn, 1.5f);
    level.m_finisherVirtualCamera = AddCamera(cameras, "Finisher", helipad, 1);
    level.m_levelWonVirtualCamera = AddCamera(cameras, "Won", helipad, 0.6f, 30);
    level.m_levelFailedVirtualCamera = AddCamera(cameras, "Failed", spawn, 0.6f, -30);
    level.captureLevelVCameras = {AddCamera(cameras, "CaptureWide", spawn, 3, 25),
                                  AddCamera(cameras, "CaptureClose", spawn, 0.5f, -40)};
}

/// Under the whole sea: what falls in splashes.
void AddWaterVolume(Object& world)
{
    constexpr float kDepth = 4;
    Object& water = world.AddChild("WaterVolume", {0, kWaterLevel, 0});
    water.SetLayer(Layers::kWater);
    // The centre is lowered by half the depth, so the box hangs from the water level down to 4
    // below it.
    water.Add<BoxCollider>(Vec3(2000, kDepth, 2000), Vec3(0, -kDepth / 2, 0)).m_isTrigger = true;
}

/// Mostly strollers, some who run from a fight, and a few who join in.
void AddCrowd(Object& world, Tilemap& tilemap)
{
    static const std::vector<Template<>> crowd{Stroller(), Stroller(), PasserBy(false), PasserBy(true)};
    auto& spawner = world.AddChild("Crowd").Add<AITilemapSpawner>();
    spawner.m_tilemap = tilemap;
    spawner.m_aiPrefabs = crowd;
}

void BuildWorld(Object& world, const WorldMap& map)
{
    Level& level = world.Add<Level>();
    // The tilemap comes first because AddCrowd reads it back from the level.
    level.m_tilemap = AddTilemap(world, map);
    level.m_finisher = world.AddChild("Finisher").Add<Finisher>();
    AddCameras(level, map);
    AddSea(world);
    AddWaterVolume(world);
    AddCrowd(world, *level.m_tilemap);
}

}  // namespace

// PlanOf runs here and the lambda later, so a bad feature or prop name is caught before the world
// is built.
LevelAsset MakeLevelAsset(const WorldMap& map)
{
    return {{"World", [&map](Object& world) { BuildWorld(world, map); }}, PlanOf(map)};
}

void AddWorlds(GameAssets& assets)
{
    std::vector<LevelAsset>& levels = assets.gameLevels.emplace_back().levels;
    // The maps live in a static vector inside WorldMaps, which keeps them alive for the references
    // that each asset holds.
    for (const WorldMap& map : WorldMaps())
        levels.push_back(MakeLevelAsset(map));
    assets.unlockConditionDisplayPrefab = PadSign();
    assets.softCurrencyTileUnlockerPrefab = PaymentPad();
}

}  // namespace Quillo::Content
