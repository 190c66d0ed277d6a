// A physics car on four sprung wheels, driven with the on-screen stick on an open square. Nothing in the game drives
// such a car: it is a test rig for the wheels.

#include "content/dev/dev_scene.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/ui.h"
#include "content/scenery/outdoors.h"
#include "content/screens/joysticks.h"
#include "engine/camera/camera_blender.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "engine/render/camera.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/characters/input/joystick_variants.h"
#include "game/characters/vehicles/car/car_controller.h"
#include "game/characters/vehicles/car/car_engine.h"
#include "game/characters/vehicles/car/joystick_car_tester.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// Side of the slab. The mesh, the painted lines and the collider all take it from here, so they
// change together.
constexpr float kSquare = 60;
constexpr float kWheelRadius = 0.34f;
// Full width, height and length, shared by the visible body and its box collider so that the two
// agree. The parts in BodyModel and the wheel positions are plain numbers that suit this size and
// don't follow it.
constexpr Vec3 kBody{1.5f, 0.55f, 2.7f};
// Above and behind the car, whose front is at +z.
constexpr Vec3 kFollowOffset{0, 11, -9};

Object& AddModel(Object& parent, std::string name, Vec3 position, const Model& model)
{
    Object& object = parent.AddChild(std::move(name), position);
    object.Add<MeshRenderer>(MakeMesh(model.Build()));
    return object;
}

// One mesh for slab, lines and cones, with a collider for the slab alone, so the car drives
// through the cones. The slab is 0.4 thick and centred at -0.2, which puts its top, in both mesh
// and collider, at height 0.
void AddSquare(Object& root)
{
    Model square;
    square.Box({kSquare, 0.4f, kSquare}, kAsphalt).At(0, -0.2f, 0);
    // Eleven lines each way, from -25 to 25 in steps of 5, so the outermost run 5 short of the
    // edge at 30. They lie 0.01 above the slab, or they would flicker against its surface.
    for (int line = -5; line <= 5; ++line) {
        square.Quad({0.15f, kSquare}, kMarking).At(float(line) * 5, 0.01f, 0);
        square.Quad({kSquare, 0.15f}, kMarking).At(0, 0.01f, float(line) * 5);
    }
    for (int cone = 0; cone < 8; ++cone)
        square.Cone(0.3f, 0.05f, 0.7f, kDanger).On(-8.75f + 2.5f * float(cone), 0, 8);
    AddModel(root, "Square", {}, square).Add<BoxCollider>(Vec3(kSquare, 0.4f, kSquare), Vec3(0, -0.2f, 0));
}

Model BodyModel()
{
    Model car;
    car.Box(kBody, kRare, 0.14f);
    car.Box({1.3f, 0.5f, 1.4f}, kGlass).Taper(0.88f, 0.72f).On(0, 0.25f, -0.2f);
    car.Box({1.2f, 0.1f, 1.1f}, kCard).On(0, 0.72f, -0.2f);
    // The body ends at 1.35, and the bumper spans 1.23 to 1.43, so it stands out by 0.08.
    car.Box({1.56f, 0.16f, 0.2f}, kSteel).At(0, -0.2f, 1.33f).MirrorZ();
    car.Sphere(0.14f, kLamplight).At(0.48f, 0.06f, 1.31f).Glow().MirrorX();
    car.Sphere(0.1f, kDanger).At(0.55f, 0.06f, -1.33f).Glow(0.6f).MirrorX();
    return car;
}

Model TyreModel()
{
    Model tyre;
    // A cylinder is built upright; the roll lays it along x, the line of the axle.
    tyre.Cylinder(kWheelRadius, 0.28f, kRubber, 12).Roll(90);
    tyre.Cylinder(0.18f, 0.32f, kSteel, 6).Roll(90);
    return tyre;
}

TrailRenderer& AddSkid(Object& parent)
{
    auto& trail = parent.AddChild("Skid").Add<TrailRenderer>();
    trail.m_width = 0.22f;
    trail.m_liesFlat = true;
    trail.m_lifetime = 2;
    trail.m_material.color = kInk.WithAlpha(0.45f);
    // Silent until something switches it on through the handle that AddCar gives the engine.
    trail.m_isEmitting = false;
    return trail;
}

CarEngine& AddCar(Object& root)
{
    // The underside starts at 0.9 - 0.275 = 0.625, clear of the slab, and the car drops on to its
    // wheels.
    Object& car = AddModel(root, "Car", {0, 0.9f, 0}, BodyModel());
    car.Add<BoxCollider>(kBody);
    auto& body = car.Add<Body>();
    body.m_mass = 800;
    // Physics moves in fixed steps; without interpolation the car would judder before a camera
    // that follows it each frame.
    body.m_isInterpolated = true;
    auto& engine = car.Add<CarEngine>();
    engine.m_rigidbody = body;
    // Just above the underside at -0.275: a low centre of mass makes the car harder to tip over in
    // a turn.
    engine.m_centerOfMassOffset = {0, -0.25f, 0};
    engine.m_maxSpeed = 12;
    engine.m_maxMotorForce = 900;
    engine.m_brakeForce = 1600;

    // Built once and shared by the four tyres, and by later builds of the scene.
    static const MeshRef tyre = MakeMesh(TyreModel().Build());
    // Makes one corner and fills the engine's three handles for it, which must all belong to the
    // same corner. The sprung wheel is a child of the car, but the visible tyre hangs from the
    // root, so it doesn't move with the car by itself and has to be placed through its handle.
    const auto corner = [&](std::string name, float x, float z, Handle<Wheel>& wheel, Handle<Transform>& model,
                            Handle<TrailRenderer>& trail) {
        auto& collider = car.AddChild(name + "Wheel", {x, -0.1f, z}).Add<Wheel>();
        collider.m_radius = kWheelRadius;
        wheel = collider;
        Object& tyreModel = root.AddChild(name + "Tyre");
        tyreModel.Add<MeshRenderer>(tyre);
        model = tyreModel;
        trail = AddSkid(tyreModel);
    };
    // Left is -x and front is +z. At 0.72 out, a tyre 0.28 wide reaches 0.86, a little past the
    // body's side at 0.75.
    corner("FrontLeft", -0.72f, 0.85f, engine.m_flWheelCollider, engine.m_flWheelTransform,
           engine.m_flWheelTrailRenderer);
    corner("FrontRight", 0.72f, 0.85f, engine.m_frWheelCollider, engine.m_frWheelTransform,
           engine.m_frWheelTrailRenderer);
    corner("BackLeft", -0.72f, -0.85f, engine.m_blWheelCollider, engine.m_blWheelTransform,
           engine.m_blWheelTrailRenderer);
    corner("BackRight", 0.72f, -0.85f, engine.m_brWheelCollider, engine.m_brWheelTransform,
           engine.m_brWheelTrailRenderer);
    return engine;
}

// Wires the chain of control from the stick through the tester and the controller to the engine.
// The car comes first, since the controller and the camera both refer to it.
void BuildCarRig(Object& root)
{
    UseDaylight();
    AddSea(root);
    AddSquare(root);
    CarEngine& engine = AddCar(root);
    auto& controller = engine.GetObject().Add<CarController>();
    controller.m_targetCar = engine;

    AddGameCamera(root).GetObject().Add<CameraBlender>();
    auto& view = root.AddChild("Chase").Add<VirtualCamera>();
    view.m_follow = engine.GetObject();
    view.m_lookAt = engine.GetObject();
    view.m_followOffset = kFollowOffset;
    view.m_damping = 0.6f;
    view.m_fieldOfView = 55;

    Object& canvas = Ui::AddCanvas(root, "Controls");
    auto& joystick = Ui::AddNode(canvas, "FixedJoystick", Ui::BottomBand(0, 840)).Add<FixedJoystick>();
    AddJoystickRing(joystick);
    auto& tester = root.Add<JoystickCarTester>();
    tester.m_controller = controller;
    tester.m_joystick = joystick;
}

const DevScene kCarRig("car-rig", BuildCarRig);

}  // namespace
}  // namespace Quillo::Content
