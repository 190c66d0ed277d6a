#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/scenery/standing_place.h"
#include "content/worlds/feature.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/interactions/collection_interact_behaviour.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/icon.h"
#include "game/core/layers.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// The stand is at the back of the feature's place, and the player stands in front of it (-z, towards the camera).
constexpr Vec3 kStandSize{2.6f, 2.4f, 1};
constexpr Vec3 kCustomerSpot{0, 0, -1.4f};
constexpr Vec3 kZoneSize{2.4f, 2, 1.7f};
constexpr std::array<std::string_view, 4> kStoreNames{"skins", "vehicles", "haircuts", "accessories"};

/// The awning over both stands: stripes of the store's colour and cream.
void AddAwning(Model& stand, Color color)
{
    const float top = kStandSize.y;
    stand.Box({0.12f, top, 0.12f}, kIron).At(-kStandSize.x / 2 + 0.1f, top / 2, 0.35f).MirrorX();
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float x = -kStandSize.x / 2 + kStandSize.x / 6 * (float(stripe) + 0.5f);
        stand.Wedge({kStandSize.x / 6, 0.3f, 0.9f}, stripe % 2 ? kCard : color).At(x, top + 0.15f, 0.05f);
    }
}

/// A rail of shirts beside a tall mirror.
MeshRef WardrobeMesh()
{
    Model stand;
    AddAwning(stand, kEpic);
    stand.Rod({-1.1f, 1.75f, 0.25f}, {0.35f, 1.75f, 0.25f}, 0.04f, kSteel);
    const std::array<Color, 4> shirts{kDanger, kGold, kRare, kCash};
    for (size_t i = 0; i < shirts.size(); ++i) {
        const float x = -0.95f + 0.4f * float(i);
        stand.Box({0.34f, 0.6f, 0.12f}, shirts[i]).At(x, 1.35f, 0.25f).ShadeFoot();
        stand.Box({0.5f, 0.16f, 0.12f}, shirts[i]).At(x, 1.58f, 0.25f);
        stand.Rod({x, 1.66f, 0.25f}, {x, 1.75f, 0.25f}, 0.015f, kSteel);
    }
    // The mirror: a wooden frame round a pale glass, on two feet.
    stand.Box({0.7f, 1.9f, 0.1f}, kDarkWood).At(0.85f, 1.1f, 0.3f);
    stand.Box({0.56f, 1.74f, 0.04f}, kGlass).At(0.85f, 1.1f, 0.23f).Glow(0.3f);
    stand.Box({0.16f, 0.08f, 0.5f}, kDarkWood).At(0.6f, 0.04f, 0.3f).Repeat(2, {0.5f, 0, 0});
    stand.Box({kStandSize.x, 0.12f, kStandSize.z}, kCardShade).At(0, 0.06f, 0.3f).ShadeFoot();
    return MakeMesh(stand.Build());
}

/// A turntable for a bike, a stack of tyres and a tool chest.
MeshRef GarageMesh()
{
    Model stand;
    AddAwning(stand, kRare);
    stand.Cylinder(1, 0.16f, kIron, 20).At(-0.3f, 0.08f, 0.1f).ShadeFoot();
    stand.Cylinder(0.9f, 0.04f, kLegendary, 20).At(-0.3f, 0.17f, 0.1f);
    stand.Torus(0.3f, 0.11f, kRubber, 14).Pitch(0).At(0.95f, 0.11f, 0.35f).Repeat(3, {0, 0.22f, 0});
    stand.Box({0.6f, 0.9f, 0.45f}, kDanger).At(1, 0.45f, -0.25f).ShadeFoot();
    stand.Box({0.4f, 0.05f, 0.04f}, kSteel).At(1, 0.3f, -0.48f).Repeat(3, {0, 0.25f, 0});
    return MakeMesh(stand.Build());
}

std::vector<UnlockableContentInfo> TablesOf(const MapLine& line)
{
    if (line.arguments.empty())
        line.Reject("what the store sells: skins, vehicles, haircuts or accessories");
    const GameAssets& assets = ApplicationManager::Assets();
    std::vector<UnlockableContentInfo> tables;
    for (size_t index = 0; index < line.arguments.size(); ++index)
        tables.push_back(At(assets.unlockableContentInfoArray, line.OneOf(index, kStoreNames)));
    return tables;
}

/// `store skins at 2 -1 yaw 180`: a stand where the player buys and wears what it sells, the first table shown.
void BuildStorePoint(const FeatureSite& site)
{
    static const MeshRef wardrobe = WardrobeMesh();
    static const MeshRef garage = GarageMesh();
    std::vector<UnlockableContentInfo> tables = TablesOf(site.line);
    const bool sellsVehicles = tables.front().unlockableContentType == UnlockableContentType::VEHICLE_SKIN;
    Object& root = site.object;

    Object& stand = root.AddChild("Stand");
    stand.Add<MeshRenderer>(sellsVehicles ? garage : wardrobe);
    stand.Add<BoxCollider>(Vec3(kStandSize.x, kStandSize.y, 0.6f)).m_center = {0, kStandSize.y / 2, 0.5f};

    Object& zone = root.AddChild("StoreZone", kCustomerSpot);
    zone.SetLayer(Layers::kPlayerTrigger);
    zone.Add<BoxCollider>(kZoneSize).m_isTrigger = true;
    const Icon icon = IconNamed(fmt::format("tab_{}", kStoreNames[size_t(tables.front().unlockableContentType)]));
    AddStandingPlace(zone, {kZoneSize.x, kZoneSize.z}, icon.sprite);

    auto& point = zone.Add<CollectionInteractBehaviour>();
    point.m_interactPlayerTrigger = zone.Add<PlayerTrigger>();
    point.sprite = icon.sprite;
    point.m_outlineSprite = icon.outline;
    point.m_unlockableContentInfoArray = std::move(tables);
    site.tile.m_linkedInteractBehaviours.emplace_back(point);
}

std::optional<MapIcon> StoreIcon(const MapLine& /*line*/)
{
    return MapIcon{.name = "Store", .icon = IconNamed("store"), .outlineColor = kEpic};
}

const Feature kStorePoint("store", BuildStorePoint, StoreIcon);

}  // namespace
}  // namespace Quillo::Content
