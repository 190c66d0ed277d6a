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

namespace Quillo::Content {
namespace {

using namespace Palette;

// The garage is at the back of the feature's place, and the player stands in front of it (-z, towards the camera).
constexpr Vec3 kGarageSize{2.6f, 2.4f, 1};
constexpr Vec3 kCustomerSpot{0, 0, -1.4f};
constexpr Vec3 kZoneSize{2.4f, 2, 1.7f};

/// Under a striped awning on two posts: a turntable for a bike, a stack of tyres and a tool chest.
MeshRef GarageMesh()
{
    Model garage;
    const float top = kGarageSize.y;
    garage.Box({0.12f, top, 0.12f}, kIron).At(-kGarageSize.x / 2 + 0.1f, top / 2, 0.35f).MirrorX();
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float x = -kGarageSize.x / 2 + kGarageSize.x / 6 * (float(stripe) + 0.5f);
        garage.Wedge({kGarageSize.x / 6, 0.3f, 0.9f}, stripe % 2 ? kCard : kRare).At(x, top + 0.15f, 0.05f);
    }
    garage.Cylinder(1, 0.16f, kIron, 20).At(-0.3f, 0.08f, 0.1f).ShadeFoot();
    garage.Cylinder(0.9f, 0.04f, kLegendary, 20).At(-0.3f, 0.17f, 0.1f);
    garage.Torus(0.3f, 0.11f, kRubber, 14).At(0.95f, 0.11f, 0.35f).Repeat(3, {0, 0.22f, 0});
    garage.Box({0.6f, 0.9f, 0.45f}, kDanger).At(1, 0.45f, -0.25f).ShadeFoot();
    garage.Box({0.4f, 0.05f, 0.04f}, kSteel).At(1, 0.3f, -0.48f).Repeat(3, {0, 0.25f, 0});
    return MakeMesh(garage.Build());
}

/// `garage at 2 -1`: where the player opens the store on the vehicles.
void BuildGarage(const FeatureSite& site)
{
    static const MeshRef garageMesh = GarageMesh();
    Object& root = site.object;
    Object& garage = root.AddChild("Garage");
    garage.SetLayer(Layers::kObstacle);
    garage.Add<MeshRenderer>(garageMesh);
    garage.Add<BoxCollider>(Vec3(kGarageSize.x, kGarageSize.y, 0.6f), Vec3(0, kGarageSize.y / 2, 0.5f));

    Object& zone = root.AddChild("GarageZone", kCustomerSpot);
    zone.Add<BoxCollider>(kZoneSize, Vec3(0, kZoneSize.y / 2, 0)).m_isTrigger = true;
    const Icon icon = IconNamed("tab_vehicles");
    AddStandingPlace(zone, {kZoneSize.x, kZoneSize.z}, icon.sprite);
    auto& point = zone.Add<CollectionInteractBehaviour>();
    point.m_interactPlayerTrigger = zone.Add<PlayerTrigger>();
    point.m_unlockableContentInfoArray = {
        At(ApplicationManager::Assets().unlockableContentInfoArray, int(UnlockableContentType::VEHICLE_SKIN))};
    point.sprite = icon.sprite;
    point.m_outlineSprite = icon.outline;
}

std::optional<MapIcon> GarageIcon(const MapLine& /*line*/)
{
    return MapIcon{.name = "Garage", .icon = IconNamed("tab_vehicles"), .outlineColor = kRare};
}

const Feature kGarage("garage", BuildGarage, GarageIcon);

}  // namespace
}  // namespace Quillo::Content
