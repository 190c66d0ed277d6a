#include "content/city/lettering.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/outdoors.h"
#include "content/stands/stand_kit.h"
#include "content/worlds/feature.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/interactions/roll_me_interaction.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/config/icon.h"

#include <array>

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr float kHubHeight = 2.05f;
constexpr float kWheelRadius = 1.45f;
constexpr float kWheelDepth = 0.14f;
constexpr float kWheelZ = 0.2f;
constexpr Vec3 kHostSpot{2.0f, 0, 0.1f};
constexpr Vec3 kZoneSpot{0, 0, -1.6f};
constexpr Vec2 kZoneSize{2.4f, 1.8f};
constexpr Vec2 kBubbleZoneSize{7, 6};
constexpr Vec3 kCameraSpot{0, kHubHeight + 11, -20};  ///< Far enough for the narrow lens to frame the stage.
constexpr float kBigPrizeSize = 0.75f;

/// What each sector pays, in multiples of the dearest tile price, from the top round: a spin that passes r sectors
/// (modulo six) from rest stops on sector r, whichever way it turns.
constexpr std::array<float, RollMeInteractBehaviour::kSectors> kSectorPrizes{2, 0.5f, 1, 0.5f, 1, 0.5f};

Color SectorColor(float prize) { return prize >= 2 ? kGold : prize >= 1 ? kCash : kRare; }

Vec2 OnWheel(float degreesFromTop, float radius)
{
    const float angle = Radians(degreesFromTop);
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

/// The wheel alone, centred on its hub and facing -z: six sectors with their marks, a gold rim with bulbs and a hub.
MeshRef WheelMesh()
{
    static const MeshRef mesh = [] {
        Model wheel;
        constexpr int kArcSteps = 6;
        for (int k = 0; k < RollMeInteractBehaviour::kSectors; ++k) {
            const float middle = float(k) * RollMeInteractBehaviour::kSectorDegrees;
            Outline slice{{0, 0}};
            for (int step = 0; step <= kArcSteps; ++step) {
                const float at = middle + RollMeInteractBehaviour::kSectorDegrees * (float(step) / kArcSteps - 0.5f);
                slice.push_back(OnWheel(at, kWheelRadius));
            }
            wheel.Extrude(slice, kWheelDepth, SectorColor(kSectorPrizes[size_t(k)]));
            // Cash marks: one big for the price, a small one for half of it. The big prize has its picture.
            const float prize = kSectorPrizes[size_t(k)];
            if (prize < 2) {
                const Vec2 at = OnWheel(middle, kWheelRadius * 0.6f);
                const float size = prize >= 1 ? 0.62f : 0.4f;
                AddLettering(wheel, "$", {size, size}, kCard).Roll(-middle).At(at.x, at.y, -kWheelDepth / 2 - 0.02f);
            }
            // Ink spokes between the sectors.
            const Vec2 edge = OnWheel(middle + RollMeInteractBehaviour::kSectorDegrees / 2, kWheelRadius);
            wheel.Beam({0, 0, -kWheelDepth / 2 - 0.01f}, {edge.x, edge.y, -kWheelDepth / 2 - 0.01f}, 0.05f, kInk);
        }
        wheel.Torus(kWheelRadius + 0.05f, 0.1f, kGold, 36, 8).Pitch(90);
        for (int i = 0; i < 12; ++i) {
            const Vec2 at = OnWheel(15.0f + 30.0f * float(i), kWheelRadius + 0.05f);
            wheel.Sphere(0.07f, kLamplight, 8).At(at.x, at.y, -0.1f).Glow(0.8f);
        }
        wheel.Cylinder(0.24f, 0.3f, kGold, 16).Pitch(90);
        wheel.Cylinder(0.12f, 0.34f, kDanger, 12).Pitch(90);
        return MakeMesh(wheel.Build());
    }();
    return mesh;
}

/// The stage round the wheel: a platform, a backboard with bulbs, two legs and the pointer at the top.
MeshRef StageMesh()
{
    static const MeshRef mesh = [] {
        Model stage;
        stage.RoundedBox({3.6f, 0.3f, 1.6f}, 0.2f, kEpic).At(0, 0.15f, 0.35f).ShadeFoot();
        stage.Box({3.8f, 0.08f, 1.75f}, kGold).At(0, 0.32f, 0.35f);
        for (const float side : {-1.0f, 1.0f})
            stage.Beam({side * 1.1f, 0.3f, 0.55f}, {side * 0.2f, kHubHeight, 0.45f}, 0.16f, kIron);
        stage.RoundedBox({3.3f, 3.3f, 0.14f}, 0.5f, kInk).At(0, kHubHeight, 0.48f);
        stage.Cylinder(0.12f, 0.24f, kIron, 10).Pitch(90).At(0, kHubHeight, 0.34f);
        for (int i = 0; i < 16; ++i) {
            const Vec2 at = OnWheel(22.5f * float(i), 1.55f);
            stage.Sphere(0.06f, i % 2 ? kDanger : kLamplight, 6)
                .At(at.x * 1.02f, kHubHeight + at.y * 1.02f, 0.38f)
                .Glow(0.6f);
        }
        // The pointer, red with a gold cap, dipping into the top sector.
        const float top = kHubHeight + kWheelRadius;
        stage.Extrude({{-0.22f, 0.34f}, {0.22f, 0.34f}, {0, -0.16f}}, 0.12f, kDanger).At(0, top, kWheelZ - 0.2f);
        stage.Sphere(0.1f, kGold, 8).At(0, top + 0.36f, kWheelZ - 0.2f);
        return MakeMesh(stage.Build());
    }();
    return mesh;
}

const PersonModel& Host()
{
    static const PersonModel model(Cast::Get().host);
    return model;
}

/// `wheel at 0 1`: the prize wheel with its host, once in a while free to spin for cash.
void BuildPrizeWheel(const FeatureSite& site)
{
    Object& root = site.object;
    Object& stage = root.AddChild("Stage");
    stage.Add<MeshRenderer>(StageMesh());
    stage.Add<BoxCollider>(Vec3(3.8f, 3.6f, 1.2f)).m_center = {0, 1.8f, 0.45f};

    Object& wheel = root.AddChild("Wheel", {0, kHubHeight, kWheelZ});
    wheel.Add<MeshRenderer>(WheelMesh());
    Object& bigPrize = wheel.AddChild("BigPrize", {0, kWheelRadius * 0.6f, -kWheelDepth / 2 - 0.03f});
    bigPrize.SetLocalScale(kBigPrizeSize);
    auto& picture = bigPrize.Add<MeshRenderer>(PictureCardMesh());
    picture.m_material = {.shader = "unlit", .blend = Blend::Alpha};
    picture.m_castsShadow = false;

    Object& host = root.AddChild("Host", kHostSpot, {0, 200, 0});
    AddPerson(host, Host(), "host");

    Object& view = root.AddChild("WheelCamera", kCameraSpot);
    auto& camera = view.Add<VirtualCamera>();
    camera.m_lookAt = wheel;
    camera.m_lookAtOffset = {0, -3.2f, -1.5f};  // Low, so that the wheel shows over the popup.
    camera.m_fieldOfView = kCameraFieldOfView;

    PlayerTrigger& zone = AddOfferZone(root, "WheelZone", kZoneSpot, kZoneSize, "prize_wheel");
    auto& point = zone.GetObject().Add<RollMeInteractBehaviour>();
    point.m_interactPlayerTrigger = zone;
    point.m_rollMePlayerTrigger = AddBubbleZone(root, {0, 0, -1.2f}, kBubbleZoneSize);
    point.m_npcTransform = host;
    point.m_rollMeCam = camera;
    point.m_rollMeTransform = wheel;
    point.m_bigRewardSprites = {IconNamed("cash_pile").sprite, IconNamed("cash_bag").sprite};
    point.m_BigRewardImageDisplay = picture;
    LinkOffer(point, "prize_wheel", site.tile);
}

std::optional<MapIcon> PrizeWheelIcon(const MapLine&)
{
    return MapIcon{.name = "Prize wheel", .icon = IconNamed("prize_wheel"), .outlineColor = Palette::kEpic};
}

const Feature kPrizeWheel("wheel", BuildPrizeWheel, PrizeWheelIcon);

}  // namespace
}  // namespace Quillo::Content
