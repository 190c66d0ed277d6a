/*
 * Turns one tile of a world map into a live tile object with its unlock conditions, floor,
 * scenery, event callbacks and features. AddTile is the way in and works in one pass, but steps
 * that depend on neighbours or on the tile's state are left to events. Those handlers keep
 * references to the map, so the map must outlive the tiles built from it.
 */
#include "content/worlds/tile_builder.h"

#include "content/city/tile_look.h"
#include "content/worlds/feature.h"
#include "content/worlds/tile_arrival.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/world/tiles/conditions/price_condition.h"
#include "game/world/tiles/conditions/progress_conditions.h"
#include "game/world/tiles/conditions/tile_conditions.h"
#include "game/world/tiles/tile_callbacks_methods.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

#include <fmt/format.h>

namespace Quillo::Content {
namespace {

constexpr float kGroundDepth = 3;

// The price matters for UseCustomPrice; the callers for the other two types leave it at 0. The
// zone layer is set for each type, and kDistrictLayer has to match the place of the district in
// ZonesOf.
UnlockCondition& AddPrice(Object& tile, PriceConditionType type, uint64_t price = 0)
{
    PriceCondition& condition = tile.Add<PriceCondition>();
    condition.unlockType = type;
    condition.price = price;
    condition.zoneLayer = kDistrictLayer;
    return condition;
}

template <class Condition>
UnlockCondition& AddChapter(Object& tile, int chapter)
{
    Condition& condition = tile.Add<Condition>();
    condition.minimumChapter = chapter;
    return condition;
}

UnlockCondition& AddCondition(Object& tile, const MapCondition& link)
{
    using enum MapCondition::Kind;
    switch (link.kind) {
    case ZonePrice: return AddPrice(tile, PriceConditionType::UseZonePrice);
    case CustomPrice: return AddPrice(tile, PriceConditionType::UseCustomPrice, link.amount);
    case AutomaticPrice: return AddPrice(tile, PriceConditionType::UseAutomaticPrice);
    case TutorialChapter: return AddChapter<TutorialChapterCondition>(tile, link.chapter);
    case ObjectiveChapter: return AddChapter<ObjectiveChapterCondition>(tile, link.chapter);
    case ComingSoon: return tile.Add<ComingSoonCondition>();
    case TileAmount: {
        auto& condition = tile.Add<UnlockedTileAmountCondition>();
        condition.tilesNeeded = link.amount;
        condition.m_displayOnTile = link.isShown;
        return condition;
    }
    case TileUnlocked: {
        auto& condition = tile.Add<UnlockedTileCondition>();
        condition.tilePosition = link.tile;
        return condition;
    }
    case CityClaimed: {
        auto& condition = tile.Add<ClaimedPreviousCityCondition>();
        condition.m_worldIndex = link.world;
        condition.m_cityIndex = link.city;
        return condition;
    }
    }
    Fail("unknown kind of condition");
}

// Each link records how it joins the one after it, so the order of mapTile.unlock matters. With
// links A (orNext), B and C the tile gets A OR, B AND, C AND, and the last operator has nothing to
// join.
void AddChain(Tile& tile, const MapTile& mapTile)
{
    for (const MapCondition& link : mapTile.unlock) {
        UnlockCondition& condition = AddCondition(tile.GetObject(), link);
        condition.nextCondition = link.orNext ? NextCondition::OR : NextCondition::AND;
        condition.linkedTile = tile;
        tile.unlockConditions.emplace_back(condition);
    }
}

void BindCallback(Tile& tile, Event<>& event, const MapLine& line)
{
    // GetOrAdd lets several callback lines on one tile share a single component.
    TileCallbacksMethods* methods = &tile.GetObject().GetOrAdd<TileCallbacksMethods>();
    if (line.name == "ShowShopButton")
        event.Add(methods, &TileCallbacksMethods::ShowShopButton);
    else if (line.name == "AllowRandomPopup")
        event.Add(methods, &TileCallbacksMethods::AllowRandomPopup);
    else if (line.name == "SpawnAI")
        event.Add(methods, &TileCallbacksMethods::SpawnAI);
    else if (line.name == "SpawnCityBoss") {
        // The spawn point is made now, while the tile is built, and the callback captures its
        // handle by value for use when the event fires.
        Handle<Transform> point = tile.m_model->AddChild("BossSpawn", line.position, {0, line.yaw, 0});
        event.Add(methods, [methods, point] { methods->SpawnCityBoss(*point); });
    } else if (line.name == "UnlockTool")
        event.Add(methods, [methods, tool = line.Text(0)] { methods->UnlockTool(tool); });
    else if (line.name == "CheckIfToolIsAlreadyUnlock")
        event.Add(methods, [methods, tool = line.Text(0)] { methods->CheckIfToolIsAlreadyUnlock(tool); });
}

void AddFloor(Object& colliders)
{
    Object& floor = colliders.AddChild("Floor");
    floor.SetLayer(Layers::kGroundCollider);
    // The box is centred half its depth down and runs from y -3 to 0, so its top is level with the
    // tile's origin.
    floor.Add<BoxCollider>(Vec3(kTileSize, kGroundDepth, kTileSize), Vec3(0, -kGroundDepth / 2, 0));
    floor.Add<NavGround>(Vec2(kTileSize));
}

/// A kerb runs only along the water, so a tile that appears changes those of its neighbours too.
void FitKerb(const Tile& tile)
{
    // A missing neighbour and one that has not appeared count the same here: as water, which gets
    // a kerb.
    FitTileKerb(*tile.m_model, [&](Int2 step) {
        const Tile* neighbour = tile.tilemap->FindTile(tile.position + step);
        return neighbour && neighbour->Appeared();
    });
}

void FitKerbsAround(const Tile& tile)
{
    FitKerb(tile);
    for (const Int2& step : TilemapUtilities::kNeighbourSteps) {
        if (const Tile* neighbour = tile.tilemap->FindTile(tile.position + step))
            FitKerb(*neighbour);
    }
}

void AddScenery(Tile& tile, const WorldMap& map, const MapTile& mapTile)
{
    AddTileModel(*tile.m_model, map, mapTile);
    tile.onStart.Add(&tile, [&] { AddDressingColliders(*tile.m_colliders, map, mapTile); });
    tile.onUnlock.Add(&tile, [&] { CelebrateArrival(tile); });
    // Kerbs wait for this event because the neighbours' test in FitKerb asks whether this tile has
    // appeared.
    tile.onAppeared.Add(&tile, [&] { FitKerbsAround(tile); });
}

}  // namespace

// The district comes first and the city second, the order in which ZoneLayersOf lists the layers;
// a change to one needs the same change to the other. The automatic price goes with the district.
std::vector<TileZoneInfos> ZonesOf(const MapTile& tile) { return {{tile.district, tile.automaticPrice}, {tile.city}}; }

// The caller adds the tile to tilemap.tiles after this returns, so code that runs from here cannot
// rely on finding it there. m_model and m_colliders are set before the helpers that dereference
// them.
Tile& AddTile(Tilemap& tilemap, const WorldMap& map, const MapTile& mapTile)
{
    Object& object = tilemap.GetObject().AddChild(fmt::format("Tile {} {}", mapTile.position.x, mapTile.position.y),
                                                  TilemapUtilities::TilePosToWorldPos(mapTile.position));
    Tile& tile = object.Add<Tile>();
    tile.position = mapTile.position;
    tile.tilemap = tilemap;
    tile.saveVersion = mapTile.version;
    tile.keepUnlockOnNewVersion = !mapTile.relock;
    tile.m_tileColor = TileMapColor(map, mapTile);
    tile.m_spawnOffset = mapTile.spawnOffset;
    tile.m_model = object.AddChild("Model");
    tile.m_colliders = object.AddChild("Colliders");
    tile.zoneInfos = ZonesOf(mapTile);
    AddFloor(*tile.m_colliders);
    AddChain(tile, mapTile);
    AddScenery(tile, map, mapTile);

    for (const MapLine& line : mapTile.onStart)
        BindCallback(tile, tile.onStart, line);
    for (const MapLine& line : mapTile.onUnlocked)
        BindCallback(tile, tile.onUnlocked, line);

    for (const MapLine& line : mapTile.features) {
        Object& placed = tile.m_model->AddChild(line.name, line.position, {0, line.yaw, 0});
        Feature::Of(line).BuildAt({placed, line, tile, mapTile, map});
    }
    // This comes after the features, since a feature may link itself to the tile, as the tool
    // bench does through m_linkedToolUpgrade.
    tile.UpdateLinkedInteractions();
    return tile;
}

}  // namespace Quillo::Content
