/*
 * Builds the clothes rack that a `collection` map line places, with a spot in front of it where
 * the player opens the store. The line's item kinds are turned into a list of matching items from
 * the game's assets, which goes to the interaction component on the zone. The feature also
 * supplies a map icon, the same for each store.
 */
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/scenery/standing_place.h"
#include "content/worlds/feature.h"
#include "engine/canvas/icons.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/interactions/collection_interact_behaviour.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/layers.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// The rack stands at the back of the place, and the customer in front of it (-z, towards the camera).
constexpr Vec3 kRackSize{2.6f, 1.9f, 0.7f};
constexpr Vec3 kCustomerSpot{0, 0, -1.3f};
// Centred on kCustomerSpot, the zone runs from z -2.05 to -0.55, which leaves 0.2 between it and
// the rack's front at -0.35.
constexpr Vec3 kZoneSize{2.4f, 2, 1.5f};
constexpr std::array kShirts{kDanger, kRare, kGold, kCash, kEpic};

/// A rail of bright shirts on hangers, between two chrome posts, with a tall mirror at one end.
MeshRef RackMesh()
{
    Model rack;
    const float half = kRackSize.x / 2;
    rack.Box({kRackSize.x, 0.12f, kRackSize.z}, kIron).At(0, 0.06f, 0);
    rack.Cylinder(0.05f, kRackSize.y, kSteel, 8).On(-half + 0.15f, 0, 0).MirrorX();
    rack.Rod({-half + 0.15f, kRackSize.y, 0}, {half - 0.15f, kRackSize.y, 0}, 0.04f, kSteel);
    for (size_t i = 0; i < kShirts.size(); ++i) {
        // Five shirts land at x -0.85, -0.43, -0.01, 0.41 and 0.83, between the posts at -1.15 and
        // 1.15. A sixth would hang at 1.25, past the post, so a longer kShirts needs a smaller
        // step.
        const float x = -half + 0.45f + float(i) * 0.42f;
        rack.Torus(0.09f, 0.02f, kSteel, 8, 4).Pitch(90).At(x, kRackSize.y - 0.06f, 0);
        // Even shirts turn 4 degrees one way and odd ones 4 degrees the other.
        rack.Box({0.36f, 0.62f, 0.12f}, kShirts[i]).At(x, kRackSize.y - 0.5f, 0).Yaw(float(i % 2) * 8 - 4);
        rack.Box({0.56f, 0.16f, 0.12f}, kShirts[i]).At(x, kRackSize.y - 0.27f, 0);
    }
    rack.Box({0.62f, 1.9f, 0.1f}, kDarkWood).At(half + 0.45f, 0.95f, 0.1f);
    // The glass has its front at z 0.02 and the frame at 0.05, so the pane shows in front of the
    // wood.
    rack.Box({0.5f, 1.72f, 0.04f}, kGlass).At(half + 0.45f, 0.98f, 0.04f).Glow(0.25f);
    return MakeMesh(rack.Build());
}

// Items come out in the order of the assets array, whatever order the line names the kinds in. A
// line with no kinds is rejected.
std::vector<UnlockableContentInfo> ItemsNamedBy(const MapLine& line)
{
    const std::vector<UnlockableContentType> types = line.Enums<UnlockableContentType>();
    if (types.empty())
        line.Reject("the kinds of items that the store sells");
    std::vector<UnlockableContentInfo> items;
    for (const UnlockableContentInfo& info : ApplicationManager::Assets().unlockableContentInfoArray) {
        if (Contains(types, info.unlockableContentType))
            items.push_back(info);
    }
    return items;
}

/// `collection CHARACTER_SKIN HAIRCUT at 2 -1`: a rack where the player opens the store on those kinds of items.
void BuildStorePoint(const FeatureSite& site)
{
    static const MeshRef rackMesh = RackMesh();
    Object& root = site.object;
    Object& rack = root.AddChild("Rack");
    rack.SetLayer(Layers::kObstacle);
    rack.Add<MeshRenderer>(rackMesh);
    rack.Add<BoxCollider>(kRackSize, Vec3(0, kRackSize.y / 2, 0));

    Object& zone = root.AddChild("StoreZone", kCustomerSpot);
    zone.Add<BoxCollider>(kZoneSize, Vec3(0, kZoneSize.y / 2, 0)).m_isTrigger = true;
    AddStandingPlace(zone, {kZoneSize.x, kZoneSize.z}, Icons::Get("store"));
    auto& point = zone.Add<CollectionInteractBehaviour>();
    point.m_interactPlayerTrigger = zone.Add<PlayerTrigger>();
    point.m_unlockableContentInfoArray = ItemsNamedBy(site.line);
    point.sprite = Icons::Get("store");
    point.m_outlineSprite = Icons::Outline("store");
}

std::optional<MapIcon> StoreIcon(const MapLine&)
{
    return MapIcon{.name = "Store", .icon = {Icons::Get("store"), Icons::Outline("store")}};
}

const Feature kStorePoint("collection", BuildStorePoint, StoreIcon);

}  // namespace
}  // namespace Quillo::Content
