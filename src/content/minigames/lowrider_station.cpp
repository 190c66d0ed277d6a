#include "content/characters/character.h"
#include "content/effects/stock_effects.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/minigames/lowrider_screen.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/stands/stand_kit.h"
#include "content/worlds/feature.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/skins/character_skin.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/icon.h"
#include "game/core/config/unlockable_content.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/lowrider/lowrider_collisions.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"
#include "game/minigames/minigame_supporter.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kCandy = Color::Hex(0xB13BD8);  ///< The paint: a candy purple with a pink flame.
constexpr Color kFlame = Color::Hex(0xFF5FA2);
constexpr Color kChrome = Color::Hex(0xE6ECF5);
constexpr Color kSeat = Color::Hex(0xF4E3C3);
constexpr Color kSpeaker = Color::Hex(0x2A2D45);

constexpr Vec3 kCarSpot{0, 0.3f, 0.9f};  ///< Where it settles on its springs.
constexpr Vec2 kShowFloor{3.2f, 5.6f};   ///< Across and along the car, round it.
/// The wheels hang from high in the body, so that it rides a hand's width above the road and comes down on it as it
/// lands from a hop.
constexpr float kWheelMount = 0.15f;
constexpr Vec3 kBodySize{1.7f, 0.5f, 3.6f};
constexpr float kWheelRadius = 0.36f;
constexpr float kAxle = 1.2f;    ///< Of each axle from the middle, along the car.
constexpr float kTrack = 0.78f;  ///< Of each wheel from the middle, across the car.
constexpr Vec3 kZoneSpot{0, 0, -2.7f};
constexpr Vec2 kZoneSize{2.4f, 1.6f};
constexpr Vec3 kHostSpot{-2.4f, 0, -1.2f};
constexpr const char* kEventName = "Lowrider_Minigame";
constexpr float kScrollSpeed = 340;  ///< Canvas pixels a second.

/// The song's chart, as the baker took it from the score.
const LowriderSongData& Song()
{
    static const LowriderSongData song = [] {
        LowriderSongData chart = LowriderSongData::FromChart(Data::Load("sounds/lowrider_song.json"));
        chart.scrollSpeed = kScrollSpeed;
        return chart;
    }();
    return song;
}

/// A long, low convertible: chrome bumpers and spokes, a cream bench seat, flames along its flanks and a tall
/// windscreen. It faces +z.
MeshRef CarMesh()
{
    static const MeshRef mesh = [] {
        Model car;
        car.RoundedBox(kBodySize, 0.22f, kCandy).At(0, 0, 0).ShadeFoot(0.25f, 0.5f);
        car.RoundedBox({1.6f, 0.22f, 1.3f}, 0.1f, kCandy).At(0, 0.3f, 1.05f);   // the bonnet
        car.RoundedBox({1.6f, 0.24f, 1.0f}, 0.1f, kCandy).At(0, 0.3f, -1.25f);  // the boot
        for (const float side : {-1.0f, 1.0f}) {
            car.Wedge({0.04f, 0.18f, 1.6f}, kFlame).Pitch(180).At(side * (kBodySize.x / 2 + 0.01f), 0.02f, 0.85f);
            car.Box({0.05f, 0.06f, 3.2f}, kChrome).At(side * (kBodySize.x / 2 + 0.02f), 0.16f, 0);
        }
        // Bumpers, lamps and a grille.
        car.RoundedBox({1.8f, 0.16f, 0.16f}, 0.07f, kChrome).At(0, -0.1f, kBodySize.z / 2 + 0.04f);
        car.RoundedBox({1.8f, 0.16f, 0.16f}, 0.07f, kChrome).At(0, -0.1f, -kBodySize.z / 2 - 0.04f);
        car.Box({0.9f, 0.18f, 0.04f}, kIron).At(0, 0.1f, kBodySize.z / 2 + 0.01f);
        car.Sphere(0.12f, kLamplight).At(0.6f, 0.12f, kBodySize.z / 2).Glow().MirrorX();
        car.Sphere(0.09f, kDanger).At(0.65f, 0.16f, -kBodySize.z / 2).Glow().MirrorX();
        // The open cabin: a bench seat, a wheel and the windscreen.
        car.RoundedBox({1.45f, 0.14f, 1.1f}, 0.05f, kIron).At(0, 0.27f, -0.05f);
        car.RoundedBox({1.4f, 0.22f, 0.5f}, 0.08f, kSeat).At(0, 0.38f, -0.35f);
        car.RoundedBox({1.4f, 0.5f, 0.16f}, 0.08f, kSeat).At(0, 0.6f, -0.62f).Pitch(-12);
        car.Torus(0.17f, 0.03f, kIron, 14, 5).Pitch(60).At(-0.38f, 0.72f, 0.35f);
        car.Rod({-0.38f, 0.5f, 0.5f}, {-0.38f, 0.7f, 0.38f}, 0.03f, kIron);
        car.Box({1.5f, 0.38f, 0.04f}, kGlass.WithAlpha(0.7f)).Pitch(-25).At(0, 0.6f, 0.62f);
        car.Box({1.56f, 0.05f, 0.06f}, kChrome).Pitch(-25).At(0, 0.8f, 0.54f);
        return MakeMesh(car.Build());
    }();
    return mesh;
}

/// A white-walled tyre on a chrome wire wheel.
MeshRef TyreMesh()
{
    static const MeshRef mesh = [] {
        Model tyre;
        tyre.Cylinder(kWheelRadius, 0.26f, kRubber, 16).Roll(90);
        tyre.Cylinder(kWheelRadius * 0.72f, 0.27f, kCard, 16).Roll(90);
        tyre.Cylinder(kWheelRadius * 0.58f, 0.28f, kChrome, 16).Roll(90);
        tyre.Box({0.3f, 0.04f, 0.04f}, kSteel).Ring(4, kRight);
        tyre.Cylinder(0.07f, 0.3f, kGold, 8).Roll(90);
        return MakeMesh(tyre.Build());
    }();
    return mesh;
}

/// A stack of two speakers on a flight case, for the show.
MeshRef SpeakerMesh()
{
    static const MeshRef mesh = [] {
        Model stack;
        stack.RoundedBox({0.9f, 0.3f, 0.7f}, 0.05f, kIron).At(0, 0.15f, 0).ShadeFoot();
        for (const float y : {0.62f, 1.26f}) {
            stack.RoundedBox({0.8f, 0.62f, 0.6f}, 0.06f, kSpeaker).At(0, y, 0);
            stack.Cylinder(0.22f, 0.04f, kIron, 14).Pitch(-90).At(0, y - 0.05f, -0.31f);
            stack.Cylinder(0.09f, 0.05f, kSteel, 10).Pitch(-90).At(0, y - 0.05f, -0.32f);
            stack.Cylinder(0.06f, 0.04f, kSteel, 8).Pitch(-90).At(0.25f, y + 0.18f, -0.31f);
        }
        return MakeMesh(stack.Build());
    }();
    return mesh;
}

/// The show's floor, painted on the road round the car: a candy carpet with a gold edge and white dashes, and a
/// velvet rope on chrome posts that keeps the crowd behind the car.
MeshRef ShowFloorMesh()
{
    static const MeshRef mesh = [] {
        Model floor;
        floor.RoundedBox({kShowFloor.x + 0.3f, 0.02f, kShowFloor.y + 0.3f}, 0.5f, kGold, kNoBevel).At(0, 0.01f, 0);
        floor.RoundedBox({kShowFloor.x, 0.02f, kShowFloor.y}, 0.4f, kCandy.Shaded(0.8f), kNoBevel).At(0, 0.02f, 0);
        // Dashes down either side, and chevrons at the car's nose that point the way it faces.
        for (int i = 0; i < 7; ++i) {
            const float z = -kShowFloor.y / 2 + 0.6f + i * (kShowFloor.y - 1.2f) / 6;
            floor.Block({0.1f, 0.02f, 0.36f}, kMarking).At(kShowFloor.x / 2 - 0.3f, 0.03f, z).MirrorX();
        }
        for (const float z : {-2.3f, -2.75f}) {
            floor.Block({0.7f, 0.02f, 0.12f}, kMarking).Yaw(-30).At(0.3f, 0.03f, z);
            floor.Block({0.7f, 0.02f, 0.12f}, kMarking).Yaw(30).At(-0.3f, 0.03f, z);
        }
        const float ropeZ = kShowFloor.y / 2 + 0.35f;
        const std::array<float, 4> posts{-2.1f, -0.7f, 0.7f, 2.1f};
        for (const float x : posts) {
            floor.Cylinder(0.16f, 0.06f, kChrome, 10).At(x, 0.03f, ropeZ);
            floor.Cylinder(0.04f, 0.9f, kChrome, 8).At(x, 0.48f, ropeZ);
            floor.Sphere(0.07f, kGold, 8).At(x, 0.96f, ropeZ);
        }
        for (size_t i = 0; i + 1 < posts.size(); ++i) {
            const float middle = (posts[i] + posts[i + 1]) / 2;
            floor.Tube({{posts[i], 0.86f, ropeZ}, {middle, 0.66f, ropeZ}, {posts[i + 1], 0.86f, ropeZ}}, 0.035f,
                       kDanger);
        }
        return MakeMesh(floor.Build());
    }();
    return mesh;
}

/// The car, with a wheel at each corner in the station's order and the player's double in the driver's seat.
Object& AddCar(Object& root, LowriderMinigameBehaviour& station)
{
    // Nose towards the street's onlookers.
    Object& car = root.AddChild("Lowrider", kCarSpot, {0, 180, 0});
    car.Add<MeshRenderer>(CarMesh());
    car.Add<BoxCollider>(kBodySize);
    auto& body = car.Add<Body>();
    body.m_mass = 1100;
    body.m_centerOfMassOffset.y = -0.2f;
    body.m_isInterpolated = true;
    // On show: it hops, pitches and rolls on its springs, but no landing on a tilt sends it across the street.
    body.m_frozenPosition = {.x = true, .z = true};
    body.m_frozenRotation = {.y = true};
    body.SetKinematic(true);  // Until its tile has appeared.
    station.m_carRigidbody = body;
    car.Add<LowriderCollisions>().m_collisionPSPrefab = ParticleEffect("LowriderBump", Effects::Dust());

    for (const Vec2& corner :
         {Vec2(-kTrack, kAxle), Vec2(kTrack, kAxle), Vec2(-kTrack, -kAxle), Vec2(kTrack, -kAxle)}) {
        auto& wheel = car.AddChild("Wheel", {corner.x, kWheelMount, corner.y}).Add<Wheel>();
        wheel.m_radius = kWheelRadius;
        wheel.m_suspensionDistance = 0.2f;
        wheel.m_springRate = 90;
        wheel.m_damping = 6;
        wheel.SetBrakeTorque(4000);
        Object& tyre = car.AddChild("Tyre");
        tyre.Add<MeshRenderer>(TyreMesh());
        wheel.m_model = tyre;
        station.m_wheelColliderArray.emplace_back(wheel);
    }

    Object& seat = car.AddChild("Driver", {-0.38f, -0.3f, -0.3f});
    auto& driver = AddCharacter<Character, CharacterMovement>(
        seat, ApplicationManager::Datas()
                  .GetUnlockableContent(UnlockableContentType::CHARACTER_SKIN, 0)
                  .contentToLoad.As<CharacterSkin>());
    driver.m_characterCollider->SetEnabled(false);
    seat.SetActive(false);
    station.m_playerCharacter = driver;
    station.m_rideCarAnimatorController = &AnimationController::Load("lowrider");
    return car;
}

VirtualCamera& AddCamera(Object& root, std::string name, Vec3 at, Object& car, Vec3 lookAtOffset, float fieldOfView)
{
    auto& camera = root.AddChild(std::move(name), at).Add<VirtualCamera>();
    camera.m_lookAt = car;
    camera.m_lookAtOffset = lookAtOffset;
    camera.m_fieldOfView = fieldOfView;
    return camera;
}

/// `lowrider at 0 0`: a lowrider on show, whose owner dares the player to make it hop to his song.
void BuildLowrider(const FeatureSite& site)
{
    Object& root = site.object;
    PlayerTrigger& zone = AddOfferZone(root, "LowriderZone", kZoneSpot, kZoneSize, "lowrider");
    // On the root: the zone goes away during a game, and the station must go on.
    auto& station = root.Add<LowriderMinigameBehaviour>();
    station.m_interactPlayerTrigger = zone;
    station.m_triggerImage = zone.GetObject().Children().front();
    station.m_minigameType = Minigame::Type::Lowrider;
    station.m_eventNameString = kEventName;
    station.linkedTile = site.tile;
    station.m_songData = Song();
    station.m_minigameUiPrefab = LowriderScreen();
    station.m_speechBubbleDisplayPlayerTrigger = AddBubbleZone(root, {0, 0, -1.6f}, {6, 4.5f});
    const Icon icon = IconNamed("lowrider");
    station.defaultIcon = icon.sprite;
    station.defaultIconOutline = icon.outline;
    LinkOffer(station, "lowrider", site.tile);

    Object& car = AddCar(root, station);
    Object& host = root.AddChild("Host", kHostSpot, {0, 30, 0});
    AddPerson(host, PersonModel(Cast::Get().traders.at(1)), "talker");
    station.m_npcTransform = host;
    station.m_npcCharacter = host;
    Object& listener = root.AddChild("Listener", kCarSpot + Vec3(0, 1, -3));
    station.m_audioListenerTfm = listener;

    // The show, there only while the song plays: its floor round the car, speaker stacks and a crowd behind the rope,
    // all on the road, so that no camera looks through the strip's buildings at it.
    Object& floor = root.AddChild("ShowFloor", {kCarSpot.x, 0, kCarSpot.z});
    floor.Add<MeshRenderer>(ShowFloorMesh());
    floor.SetActive(false);
    station.m_onlyActiveInMinigameGOArray.emplace_back(floor);
    for (const float side : {-1.0f, 1.0f}) {
        Object& stack = root.AddChild("Speakers", {side * 2.9f, 0, 4.1f}, {0, side * 25, 0});
        stack.Add<MeshRenderer>(SpeakerMesh());
        stack.SetActive(false);
        station.m_onlyActiveInMinigameGOArray.emplace_back(stack);
    }
    const std::vector<Figure>& crowd = Cast::Get().passersBy;
    const std::array<Vec3, 5> kFans{Vec3(-1.9f, 0, 4.5f), Vec3(-0.8f, 0, 4.9f), Vec3(0.3f, 0, 4.4f),
                                    Vec3(1.3f, 0, 4.95f), Vec3(2.0f, 0, 4.3f)};
    for (size_t i = 0; i < kFans.size(); ++i) {
        Object& fan = root.AddChild("Fan", kFans[i], {0, 180 - kFans[i].x * 12, 0});
        auto& supporter = fan.Add<MinigameSupporter>();
        supporter.m_animator = AddPerson(fan, PersonModel(crowd.at(i % crowd.size())), "lowrider_crowd");
        fan.SetActive(false);
        station.m_onlyActiveInMinigameGOArray.emplace_back(fan);
        station.m_minigameSupporters.emplace_back(supporter);
    }

    // Every camera stands over the road, in front of the car or at its kerbs, and frames the car in the middle of the
    // screen, above the notes' lane, with the crowd behind it and under the gauge.
    const Vec3 carAt = kCarSpot;
    station.m_vCamList.emplace_back(
        AddCamera(root, "Front", carAt + Vec3(-2.6f, 4.6f, -8.4f), car, {0, 0.2f, 1.0f}, 50));
    station.m_vCamList.emplace_back(
        AddCamera(root, "Wheels", carAt + Vec3(3.4f, 1.5f, -6.5f), car, {0, 0.7f, 0.6f}, 50));
    station.m_vCamList.emplace_back(AddCamera(root, "Above", carAt + Vec3(0.4f, 12.5f, -5.5f), car, {0, 0, 1.5f}, 45));
    station.m_vCamList.emplace_back(
        AddCamera(root, "Left", carAt + Vec3(-3.0f, 3.8f, -3.4f), car, {0.6f, 0.2f, 1.2f}, 55));
}

std::optional<MapIcon> LowriderIcon(const MapLine&)
{
    return MapIcon{.name = "Lowrider", .icon = IconNamed("lowrider"), .outlineColor = kCandy};
}

const Feature kLowrider("lowrider", BuildLowrider, LowriderIcon);

}  // namespace
}  // namespace Quillo::Content
