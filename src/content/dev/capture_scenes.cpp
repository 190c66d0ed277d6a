// Scenes staged for filming: a hero who punches a pile of bills away from a thief (the space bar punches), a bank
// robbery that ends in a surrender before three aiming cops (any key starts it), and a tour of the first city's
// spawn that the player begins by walking on to its mark and ends flying off on a sledge.

#include "content/dev/dev_scene.h"
#include "content/effects/stock_effects.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/person.h"
#include "content/scenery/outdoors.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_blender.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"
#include "game/presentation/capture/capture_sequences.h"
#include "game/presentation/capture/zone_tour.h"

#include <algorithm>

namespace Quillo::Content {
namespace {

using namespace Palette;

const Figure kHero{.hat = {Hat::BackwardsCap, kDanger, kCard}, .top = {Top::Hoodie, kGold}};
const Figure kThief{.hat = {Hat::Beanie, kIron, kIron}, .top = {Top::Striped, kInk}};
const Figure kCop{.hat = {Hat::Police, kPolice, kGold}, .top = {Top::Uniform, kPolice}};

Object& AddModel(Object& parent, std::string name, Vec3 position, const Model& model)
{
    Object& object = parent.AddChild(std::move(name), position);
    object.Add<MeshRenderer>(MakeMesh(model.Build()));
    return object;
}

void AddGround(Object& root)
{
    UseDaylight();
    AddSea(root);
    Model ground;
    ground.Box({24, 0.4f, 24}, kPavement).At(0, -0.2f, 0);
    for (int joint = -5; joint <= 5; ++joint)
        ground.Quad({0.05f, 24}, kKerb).At(float(joint) * 2, 0.005f, 0);
    AddModel(root, "Ground", {}, ground);
}

Animator& AddActor(Object& parent, std::string name, Vec3 position, float yaw, const Figure& figure)
{
    Object& actor = parent.AddChild(std::move(name), position, {0, yaw, 0});
    return AddPerson(actor, PersonModel(figure), "capture");
}

VirtualCamera& AddShot(Object& root, std::string name, Vec3 eye, Vec3 euler, float fieldOfView)
{
    auto& shot = root.AddChild(std::move(name), eye, euler).Add<VirtualCamera>();
    shot.m_fieldOfView = fieldOfView;
    return shot;
}

/// Lets letters through, so that the space bar and any key reach the scene.
class Keys final : public Component {
    void OnStart() override { Input::EnableLetterKeys(true); }
};

void BuildThiefCapture(Object& root)
{
    AddGround(root);
    AddGameCamera(root).GetObject().Add<CameraBlender>();
    root.Add<Keys>();
    auto& sequence = root.AddChild("Sequence").Add<ThiefCaptureSequence>();
    sequence.m_punchAnimator = AddActor(root, "Hero", {-0.75f, 0, 0}, 90, kHero);
    Animator& thief = AddActor(root, "Thief", {0.95f, 0, 0.5f}, -110, kThief);
    thief.SetEnabled(false);  // Frozen in fright until the bills are gone.
    sequence.m_thiefAnimator = thief;

    Model bill;
    bill.Box({0.5f, 0.06f, 0.26f}, kCash).Paint([](Vec3 p) { return std::abs(p.x) < 0.08f ? kCard : kCash; });
    for (int index = 0; index < 8; ++index) {
        const Vec3 place{0.05f + 0.1f * float(index % 2), 0.06f + 0.07f * float(index), 0.05f * float(index % 3)};
        sequence.m_billList.push_back(AddModel(root, "Bill", place, bill));
    }
    // Taken from the top of the pile down.
    std::ranges::reverse(sequence.m_billList);
    Object& sparks = root.AddChild("PunchSparks", {-0.2f, 1.1f, 0});
    AddParticles(sparks, Effects::Confetti()).m_playsOnEnable = true;
    sequence.m_punchPS = sparks;
    sequence.m_vcam = AddShot(root, "Shot", {0, 2.6f, -7.5f}, {12, 0, 0}, 40);
}

Model BankModel()
{
    Model bank;
    bank.Box({6, 0.3f, 3}, kKerb).On(0, 0, 0);
    bank.Box({5.6f, 3.6f, 2.6f}, kNewVorkWalls[1]).On(0, 0.3f, 0).ShadeFoot();
    bank.Gable({6, 1.2f, 3}, kNewVorkWalls[2]).On(0, 3.9f, 0);
    for (int column = 0; column < 4; ++column)
        bank.Cylinder(0.2f, 3.4f, kCard, 12).On(-2.1f + 1.4f * float(column), 0.3f, -1.45f);
    bank.Box({1.4f, 2.2f, 0.1f}, kDarkWood).On(0, 0.3f, -1.32f);
    return bank;
}

Model ChestModel()
{
    Model chest;
    chest.Box({1.1f, 0.7f, 0.7f}, kDarkWood).On(0, 0, 0).ShadeFoot();
    chest.Box({1.15f, 0.12f, 0.75f}, kGold).On(0, 0.7f, 0);
    chest.Box({0.2f, 0.25f, 0.08f}, kGold).At(0, 0.55f, -0.38f);
    chest.Box({0.12f, 0.72f, 0.74f}, kGold).On(-0.35f, 0, 0).MirrorX();
    return chest;
}

void BuildBankRob(Object& root)
{
    AddGround(root);
    AddGameCamera(root).GetObject().Add<CameraBlender>().m_blendTime = 0.8f;
    root.Add<Keys>();
    auto& sequence = root.AddChild("Sequence").Add<BankRobCpiSequence>();
    sequence.m_bankTransform = AddModel(root, "Bank", {0, 0, 4}, BankModel());
    sequence.m_goldChestBank = AddModel(root, "GoldChest", {0, 0, 1.6f}, ChestModel());
    Animator& player = AddActor(root, "Player", {0, 0, 0.8f}, 0, kHero);
    sequence.m_playerAnimator = player;
    sequence.m_aimTo = root.AddChild("AimTo", {0, 1.2f, 0.8f});

    // Wide on the robbery, the cops behind him, and close on the surrender.
    AddShot(root, "Overview", {0, 7, -9}, {32, 0, 0}, 40);
    for (const auto& [name, eye, euler] : {std::tuple{"Robbery", Vec3(3.5f, 2.6f, -2.5f), Vec3(14, -45, 0)},
                                           std::tuple{"Turn", Vec3(-4.5f, 2.2f, 2.2f), Vec3(14, 107, 0)},
                                           std::tuple{"Cops", Vec3(0, 3, -6.5f), Vec3(16, 0, 0)},
                                           std::tuple{"Surrender", Vec3(2.2f, 2.3f, -1.4f), Vec3(18, -42, 0)}})
        sequence.m_steps.push_back({AddShot(root, name, eye, euler, 38)});
    for (int cop = 0; cop < 3; ++cop) {
        const Vec3 place{-2.4f + 2.4f * float(cop), 0, -3.2f + 0.4f * float(cop % 2)};
        Animator& animator = AddActor(root, "Cop", place, 0, kCop);
        auto& aim = root.Add<PlayAnimationStart>();
        aim.m_animator = animator;
        aim.m_animation = "Aim";
        Object& muzzle = root.AddChild("Muzzle", place + Vec3(0.25f, 1.35f, 0.5f));
        auto& line = muzzle.Add<LineRenderer>();
        line.m_material.color = kDanger.WithAlpha(0.85f);
        line.m_width = 0;
        sequence.m_aimLines.push_back({muzzle, line});
    }
}

Model GiftModel(Color wrap)
{
    Model gift;
    gift.Box({0.5f, 0.45f, 0.5f}, wrap).On(0, 0, 0).ShadeFoot();
    gift.Box({0.1f, 0.47f, 0.52f}, kGold).On(0, 0, 0);
    gift.Box({0.52f, 0.47f, 0.1f}, kGold).On(0, 0, 0);
    return gift;
}

/// Low, so that a rider put on it a little above the ground sits on its deck.
Model SledgeModel()
{
    Model sledge;
    sledge.Box({0.9f, 0.2f, 1.6f}, kDanger, 0.06f).On(0, -0.05f, 0);
    sledge.Box({0.95f, 0.05f, 1.7f}, kGold).On(0, 0.13f, 0);
    sledge.Box({0.08f, 0.06f, 2}, kGold).At(0.42f, -0.1f, 0).MirrorX();
    sledge.Box({0.9f, 0.6f, 0.15f}, kDanger).On(0, -0.05f, -0.8f);
    return sledge;
}

Model MarkModel()
{
    Model mark;
    mark.Quad({1.4f, 1.4f}, kGold).At(0, 0.02f, 0);
    mark.Quad({1, 1}, kDanger).At(0, 0.025f, 0);
    return mark;
}

/// A stop: the character's place and heading, what he plays there, and a camera at `eye` that watches him.
struct Stop {
    Vec3 place;
    float yaw;
    std::string_view animation;
    float seconds;
    Vec3 eye;
};

// Round Brick Row's first tile, clear of its stations' and its stall's zones: before the stall, by the lamp in the
// west, and off from the east side on the sledge, which flies along x and up, where the street is open.
constexpr std::array kStops{
    Stop{{-0.2f, 0, -1.4f}, 180, "Wave", 2.5f, {1, 2.6f, -7}},
    Stop{{-3.2f, 0, -1.5f}, 200, "Cheer", 2.5f, {-5.1f, 2.4f, -6.7f}},
    Stop{{3.7f, 0, 0}, 90, "", 0, {-2.5f, 3.5f, -8}},
};
constexpr Vec3 kMark{1.3f, 0, -1.6f};

/// Waits in the city for the player to step on to the golden mark.
void BuildZoneTour(Object& root)
{
    Object& tour = root.AddChild("ZoneTour", kMark);
    tour.SetLayer(Layers::kPlayerTrigger);
    tour.Add<BoxCollider>(Vec3(1, 2, 1), Vec3(0, 1, 0)).m_isTrigger = true;
    AddModel(tour, "Mark", {}, MarkModel());
    auto& manager = tour.Add<CPIZoneManager>();

    for (size_t index = 0; index < kStops.size(); ++index) {
        const Stop& stop = kStops[index];
        auto& zone = root.AddChild(fmt::format("Stop{}", index), stop.place, {0, stop.yaw, 0}).Add<CPIInterestZone>();
        auto& shot = root.AddChild(fmt::format("StopCamera{}", index), stop.eye).Add<VirtualCamera>();
        shot.m_fieldOfView = 40;
        shot.m_followOffset = stop.eye - stop.place;
        shot.m_lookAtOffset = {0, 1, 0};
        zone.m_requiredCamera = shot;
        zone.m_animation = stop.animation;
        zone.m_delayBeforeChanging = stop.seconds;
        zone.m_needCameraLookAt = true;
        zone.m_needCameraFollow = index + 1 == kStops.size();
        for (int gift = 0; gift < 2 && stop.seconds > 0; ++gift) {
            const Vec3 side = Vec3(0.75f * float(gift * 2 - 1), 0, 0.4f);
            zone.m_objectToShake.push_back(
                AddModel(root, "Gift", stop.place + side, GiftModel(gift == 0 ? kDanger : kPolice)));
        }
        manager.m_cpiInterestZones.push_back(zone);
    }

    // The sledge waits under the last stop.
    const Vec3 last = kStops.back().place;
    auto& sledge = tour.Add<SantaSledgeBehavior>();
    Object& body = AddModel(root, "Sledge", {last.x, 0.05f, 0}, SledgeModel());
    body.SetLocalEuler({0, 90, 0});
    body.Get<MeshRenderer>().m_yieldsToFocus = false;  // It stays under him, in sight.
    sledge.m_sledgeObject = body;
    Object& trail = body.AddChild("Trail", {0, 0.3f, -0.9f});
    sledge.m_particles.push_back(AddParticles(trail, Effects::Sparkle()));
    sledge.m_startPointTRS = root.AddChild("SledgeStart", {last.x, 0.05f, 0});
    sledge.m_intermediatePointTRS = root.AddChild("SledgeTurn", {last.x + 8, 5, 0});
    sledge.m_endPointTRS = root.AddChild("SledgeEnd", {last.x + 18, 14, 0});
    sledge.m_speed = 0.2f;
}

const DevScene kThiefCapture("capture-thief", BuildThiefCapture);
const DevScene kBankRob("capture-bank", BuildBankRob);
const DevScene kZoneTour("capture-tour", BuildZoneTour, DevScene::Setting::InTheCity);

}  // namespace
}  // namespace Quillo::Content
