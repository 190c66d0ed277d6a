// Agents among obstacles, a trigger, a ball, a ragdoll and a car, seen through two cameras that blend.

#include "content/dev/dev_scene.h"
#include "content/dev/playground/acts.h"
#include "content/effects/stock_effects.h"
#include "content/kit/model.h"
#include "content/people/person.h"
#include "content/scenery/outdoors.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_blender.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Quillo::Content::Playground {
namespace {

using namespace Palette;

// The lawn and the track lie one plot depth behind and ahead of the plaza, so the three meet edge
// to edge at z -5 and 5.
constexpr Vec2 kPlot{11, 10};
constexpr Vec3 kLawn{0, 0, -kPlot.y};
constexpr Vec3 kTrack{0, 0, kPlot.y};

Object& AddProp(Object& parent, std::string name, Vec3 position, const Model& model)
{
    Object& prop = parent.AddChild(std::move(name), position);
    prop.Add<MeshRenderer>(MakeMesh(model.Build()));
    return prop;
}

// Makes a plot whose top is at height 0: the 0.4 thick slab is centred at -0.2, the wooden base
// below it starts at -0.4, and the collider, 2 thick, is centred at -1. The markings are taken by
// value, so the caller's model stays as it was.
Object& AddPlot(Object& root, Vec3 position, Color color, Model markings = {})
{
    // Lifts the markings just off the surface, so that the two do not flicker through each other.
    // This has to happen before the slab and base join the model, or they would be lifted too.
    markings.Whole().Move(kUp * 0.015f);
    markings.Box({kPlot.x, 0.4f, kPlot.y}, color).At(0, -0.2f, 0);
    markings.Block({kPlot.x - 0.1f, 3, kPlot.y - 0.1f}, kWood).At(0, -1.9f, 0).ShadeFoot(0.3f, 3);
    Object& plot = AddProp(root, "Plot", position, markings);
    plot.Add<BoxCollider>(Vec3(kPlot.x, 2, kPlot.y), -kUp);
    AddShore(plot, kPlot);
    return plot;
}

void AddHedge(Object& parent, Vec3 position, Vec3 size)
{
    Model hedge;
    hedge.Box({size.x, 0.3f, size.z}, kKerb).On(0, 0, 0);
    // The leaves are 0.2 smaller on each axis but start 0.2 up, so the hedge ends at the full
    // height asked for: at 0.9 they reach from 0.2 to 0.9. The collider takes the whole size,
    // raised by half its height to stand on the ground.
    hedge.Box(size - Vec3(0.2f), kLeaves, 0.16f).On(0, 0.2f, 0).ShadeFoot();
    AddProp(parent, "Hedge", position, hedge).Add<BoxCollider>(size, kUp * size.y / 2.0f);
}

void AddTree(Object& parent, Vec3 position)
{
    Model tree;
    tree.Cylinder(0.55f, 0.35f, kKerb).On(0, 0, 0);
    tree.Cylinder(0.16f, 1.6f, kDarkWood).On(0, 0, 0);
    tree.Sphere(0.9f, kLeaves).On(0, 1.3f, 0).ShadeFoot();
    tree.Sphere(0.55f, kGrass).On(-0.35f, 2.2f, -0.25f);
    // The capsule reaches from -0.5 to 2.5. Sinking its round end into the ground gives it nearly
    // its full radius, that of the kerb, at foot level.
    AddProp(parent, "Tree", position, tree).Add<CapsuleCollider>(0.55f, 3, kUp);
}

void AddPad(Object& plaza)
{
    Model plate;
    plate.Cylinder(1, 0.08f, kKerb, 20).On(0, 0, 0);
    plate.Cylinder(0.8f, 0.12f, kGold, 20).On(0, 0, 0);
    Object& pad = AddProp(plaza, "Pad", {}, plate);
    // As a trigger it reports what enters without blocking it, so strollers can walk across the
    // pad.
    pad.Add<SphereCollider>(0.7f, kUp * 0.5f).m_isTrigger = true;
    ParticleEmitter& confetti = AddParticles(pad.AddChild("Confetti"), Effects::Confetti());
    pad.Add<PressurePad>().onPressed.Add(&confetti, &ParticleEmitter::Play);
}

// The collider, the agent and the Stroller sit on the outer object, and the figure is added to it,
// so moving that object carries the figure along. The speed goes to the agent alone; the walk
// animation follows from the agent's velocity.
void AddStroller(Object& plaza, Vec3 position, float speed, const Figure& figure)
{
    Object& person = plaza.AddChild("Stroller", position);
    person.Add<CapsuleCollider>(0.4f, 1.8f, kUp * 0.9f);
    auto& stroller = person.Add<Stroller>();
    stroller.m_animator = AddPerson(person, PersonModel(figure));
    stroller.m_agent = person.Add<NavAgent>();
    stroller.m_agent->m_speed = speed;
    // Goals are compared with world positions, and these bounds fit because the plaza stands at
    // the origin. They stay 0.5 inside its edge in x and 1 inside in z.
    stroller.m_area = {{-5, 0, -4}, {5, 0, 4}};
}

void AddPlaza(Object& root)
{
    Model joints;
    joints.Quad({0.05f, kPlot.y - 0.2f}, kKerb).At(-4, 0, 0).Repeat(5, kRight * 2.0f);
    joints.Quad({kPlot.x - 0.2f, 0.05f}, kKerb).At(0, 0, -4).Repeat(5, kForward * 2.0f);
    Object& plaza = AddPlot(root, {}, kPavement, joints);
    plaza.Add<NavGround>(kPlot);
    AddHedge(plaza, {-2.4f, 0, -2}, {2.6f, 0.9f, 0.9f});
    AddHedge(plaza, {2.4f, 0, 2}, {2.6f, 0.9f, 0.9f});
    AddTree(plaza, {-3, 0, 2.2f});
    AddHedge(plaza, {3, 0, -1.8f}, {0.9f, 0.9f, 2.2f});
    AddPad(plaza);

    AddStroller(plaza, {-4, 0, -4}, 4, {.hat = {Hat::BackwardsCap, kDanger, kCard}, .top = {Top::Hoodie, kGold}});
    AddStroller(plaza, {4, 0, 4}, 3, {.hat = {Hat::Police, kPolice}, .top = {Top::Uniform, kPolice, kInk}});
    AddStroller(plaza, {0, 0, 3}, 1.5f, {.hair = {Hair::Long, HairColor::kBlond}, .top = {Top::TShirt, kEpic}});
    AddStroller(plaza, {0, 0, -3}, 1.5f, {.skin = SkinTone::kDark, .top = {Top::Jersey, kCash}});
}

void AddLawn(Object& root)
{
    constexpr Vec3 kDummySpot{1.2f, 0, 0.5f};
    Model markings;
    markings.Disc(1, kSand, 20).At(kDummySpot);
    markings.Disc(0.6f, kSand, 16).At(-3.2f, 0, -1.5f);
    markings.Sphere(0.11f, kCard, 6).On(-1.6f, 0, -3.6f).Ring(11);
    markings.Sphere(0.09f, kGold, 6).On(-1.1f, 0, -3.5f).Ring(7);
    Object& lawn = AddPlot(root, kLawn, kGrass, markings);
    // Fences all four sides. The hedges' outer faces, at 5.1 + 0.35 = 5.45 and 4.6 + 0.35 = 4.95,
    // stay just inside the plot's edges at 5.5 and 5.
    for (const float side : {-1.0f, 1.0f}) {
        AddHedge(lawn, {5.1f * side, 0, 0}, {0.7f, 0.8f, kPlot.y - 1.5f});
        AddHedge(lawn, {0, 0, 4.6f * side}, {kPlot.x - 0.1f, 0.8f, 0.7f});
    }

    AddTree(lawn, {-3.4f, 0, 2.6f});
    AddTree(lawn, {3.4f, 0, -3});

    Model beachBall;
    beachBall.Sphere(0.35f, kCard, 12).PaintFaces([](Vec3 p) { return std::abs(p.y) < 0.18f ? kDanger : kCard; });
    // Starts in the air above its sand disc and drops during the second before the first throw.
    // This starting point is also where the Lobber puts it back.
    Object& ball = AddProp(lawn, "Ball", {-3.2f, 1, -1.5f}, beachBall);
    ball.Add<SphereCollider>(0.35f).m_bounce = 0.6f;
    ball.Add<Body>().m_angularDrag = 2;
    // The dummy's spot is relative to the lawn while the Lobber aims in world space, so the lawn's
    // own position is added: the target is (1.2, 1.2, -9.5).
    ball.Add<Lobber>().m_target = kLawn + kDummySpot + kUp * 1.2f;

    Object& person = lawn.AddChild("Dummy", kDummySpot, {0, 240, 0});
    // A trigger, so the ball flies on into the figure instead of bouncing off an upright capsule.
    person.Add<CapsuleCollider>(0.5f, 2, kUp).m_isTrigger = true;
    auto& dummy = person.Add<Dummy>();
    // The figure is added before the rig, which needs its bones; Dummy later pushes the body on
    // the one named "Spine".
    dummy.m_animator = AddPerson(person, PersonModel({.hat = {Hat::HardHat, kGold}, .top = {Top::HiVis, kLegendary}}));
    dummy.m_rig = AddRagdollRig(person);
    dummy.m_hitEffect = AddParticles(person.AddChild("Hit", kUp * 1.2f), Effects::Hit());
}

Model CarModel()
{
    Model car;
    // Centred on the origin, unlike the parts set On a height, so that it coincides with the
    // equally large box collider that AddTrack adds.
    car.Box({1.5f, 0.55f, 2.7f}, kDanger, 0.14f);
    car.Box({1.3f, 0.5f, 1.4f}, kGlass).Taper(0.88f, 0.72f).On(0, 0.25f, -0.2f);
    car.Box({1.2f, 0.1f, 1.1f}, kCard).On(0, 0.72f, -0.2f);
    car.Box({1.56f, 0.16f, 0.2f}, kSteel).At(0, -0.2f, 1.33f).MirrorZ();
    car.Sphere(0.14f, kLamplight).At(0.48f, 0.06f, 1.31f).Glow().MirrorX();
    return car;
}

// Returns the car rather than the plot, because the close-up camera has to follow it.
Object& AddTrack(Object& root)
{
    constexpr float kWheelRadius = 0.34f;
    Model markings;
    markings.Quad({0.14f, 0.8f}, kMarking).At(4.5f, 0, 0).Ring(20);
    AddTree(AddPlot(root, kTrack, kAsphalt, markings), {});

    // Starts 3 to the left of the track's centre, which is on the circle of CirclingCar's default
    // radius, and 0.8 up, so that it settles onto its wheels.
    Object& car = AddProp(root, "Car", kTrack + Vec3(-3, 0.8f, 0), CarModel());
    car.Add<BoxCollider>(Vec3(1.5f, 0.55f, 2.7f));
    auto& body = car.Add<Body>();
    body.m_mass = 800;
    // A lower centre of mass makes the car harder to tip in its constant turn.
    body.m_centerOfMassOffset.y = -0.2f;
    // Smooths the drawn motion between physics steps, which matters as a camera follows this car.
    body.m_isInterpolated = true;
    AddParticles(car.AddChild("Exhaust", {0, -0.2f, -1.4f}), Effects::DustTrail()).m_playsOnEnable = true;
    auto& driver = car.Add<CirclingCar>();
    driver.m_center = kTrack;

    Model tyre;
    // A cylinder is built upright; the roll lays it along the axle.
    tyre.Cylinder(kWheelRadius, 0.28f, kRubber, 12).Roll(90);
    tyre.Cylinder(0.18f, 0.32f, kSteel, 6).Roll(90);
    for (const float z : {0.85f, -0.85f}) {
        for (const float x : {-0.72f, 0.72f}) {
            auto& wheel = car.AddChild("Wheel", {x, -0.1f, z}).Add<Wheel>();
            wheel.m_radius = kWheelRadius;
            // The tyre needs no position, since CirclingCar sets it from the wheel's hub in each
            // update. The wheels at positive z are the front ones, and they alone steer.
            driver.m_corners.push_back({wheel, AddProp(car, "Tyre", {}, tyre), z > 0});
        }
    }
    return car;
}

// The blender sits with the real camera, while the overview and the close-up are virtual ones.
// CameraSwitch changes the close-up's priority alone, every 6 seconds, which leaves time for the
// 1.5 second blend to finish.
void AddCameras(Object& root, Object& car)
{
    AddGameCamera(root).GetObject().Add<CameraBlender>().m_blendTime = 1.5f;

    auto& overview =
        root.AddChild("Overview", CameraOffset() - kForward * 2.5f, {kCameraPitch, 0, 0}).Add<VirtualCamera>();
    overview.m_fieldOfView = kCameraFieldOfView;

    auto& closeUp = root.AddChild("CloseUp").Add<VirtualCamera>();
    closeUp.m_follow = closeUp.m_lookAt = car;
    closeUp.m_followOffset = {9, 11, -11};
    closeUp.m_damping = 2;
    closeUp.m_fieldOfView = 45;
    root.Add<CameraSwitch>().m_closeUp = closeUp;
}

void Build(Object& root)
{
    UseDaylight();
    AddSea(root);
    AddPlaza(root);
    AddLawn(root);
    AddCameras(root, AddTrack(root));
    // Comes last, when the hedges and trees that the strollers must walk round are all in place.
    NavMesh::RequestRebuild();
}

const DevScene kPlayground("playground", Build);

}  // namespace
}  // namespace Quillo::Content::Playground
