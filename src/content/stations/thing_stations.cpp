/*
 * Models the robbed things from simple shapes and builds their stations. A builder makes its
 * meshes once, in function statics, calls AddStation for the trigger, target and solid body, hangs
 * the meshes under the root, and then gives the animation the nodes it will move. Parts that move
 * separately, such as doors, locks and wheels, are separate objects whose models are drawn round
 * their own pivot. Worker and camera are on the -z side, so fronts are modelled at negative z.
 */
#include "content/city/cars.h"
#include "content/kit/palette.h"
#include "content/stations/stations.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/world/tasks/task_animations.h"

// The stations where a thing is robbed: a safe, a cash machine, two cars, a truck and a vending machine.

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kSafeSteel = Color::Hex(0x2F9E7A);
constexpr Color kSafeEdge = Color::Hex(0x1F6B55);
constexpr Color kBankBlue = Color::Hex(0x2F6BFF);
constexpr Color kScreen = Color::Hex(0x6CF0E0);
constexpr Color kKey = Color::Hex(0xE6ECF7);
constexpr Color kSlot = Color::Hex(0x1F2240);
constexpr Color kTruckBox = Color::Hex(0xFFF1D6);
constexpr Color kTruckCab = Color::Hex(0xFF8A2B);
constexpr Color kShutter = Color::Hex(0xD9DEE8);
constexpr Color kVendingRed = Color::Hex(0xFF4D5A);
constexpr std::array kCanColors{Color::Hex(0xFFC933), Color::Hex(0x47D15B), Color::Hex(0x3AA0FF), Color::Hex(0xFF9EC4)};

// The safe.

constexpr Vec3 kSafeSize{1.25f, 1.35f, 1.05f};
// Height of the base plate; the safe's other parts are placed from its top, so changing this lifts
// them together.
constexpr float kSafeFoot = 0.16f;
constexpr Vec3 kShutSafeDoor{-90, 0.7f, 0};  ///< In the world; opening turns it a quarter about the vertical.

Model SafeBody()
{
    Model safe;
    const float front = -kSafeSize.z / 2;
    safe.Box({kSafeSize.x + 0.1f, kSafeFoot, kSafeSize.z + 0.1f}, kIron).On(0, 0, 0);
    // A thick shell round a dark inside, open at the front where the door sits.
    safe.Box({kSafeSize.x, kSafeSize.y, 0.9f}, kSafeSteel, 0.08f).On(0, kSafeFoot, 0.075f).ShadeFoot(0.2f);
    // The post's centre is at x = 0.625 - 0.07 = 0.555, which sets its outer face flush with the
    // shell's side at 0.625. It runs from z = -0.525 to -0.325 and so overlaps the shell, which
    // begins at -0.375, leaving no seam.
    safe.Box({0.14f, kSafeSize.y, 0.2f}, kSafeSteel, 0.05f)
        .On(kSafeSize.x / 2 - 0.07f, kSafeFoot, front + 0.1f)
        .MirrorX();
    safe.Box({kSafeSize.x, 0.14f, 0.2f}, kSafeSteel, 0.05f).On(0, kSafeFoot, front + 0.1f);
    safe.Box({kSafeSize.x, 0.14f, 0.2f}, kSafeSteel, 0.05f).On(0, kSafeFoot + kSafeSize.y - 0.14f, front + 0.1f);
    safe.Panel({kSafeSize.x - 0.28f, kSafeSize.y - 0.28f}, kInk).At(0, kSafeFoot + kSafeSize.y / 2, front + 0.4f);
    safe.Box({kSafeSize.x - 0.3f, 0.05f, 0.6f}, kSafeEdge).At(0, kSafeFoot + 0.62f, front + 0.5f);
    // Hinges on the left, rivets on the sides.
    safe.Cylinder(0.06f, 0.24f, kSteel, 8)
        .At(-kSafeSize.x / 2 + 0.02f, kSafeFoot + 0.35f, front - 0.01f)
        .Repeat(2, {0, 0.65f, 0});
    // The rivets stand 0.3 apart from y = 0.36 to 1.26, below the safe's top at 1.51.
    safe.Sphere(0.035f, kSteel, 6)
        .At(kSafeSize.x / 2 + 0.005f, kSafeFoot + 0.2f, -0.3f)
        .Repeat(4, {0, 0.3f, 0})
        .MirrorX();
    return safe;
}

/// Hinged on its left edge, running along +x.
Model SafeDoor()
{
    // The door is 1.19 wide, 0.06 less than the safe. With the hinge 0.03 in from the edge in
    // BuildSafe, it spans x = -0.595 to 0.595 and keeps the same gap on both sides.
    constexpr float kWidth = kSafeSize.x - 0.06f;
    constexpr float kHeight = kSafeSize.y - 0.06f;
    Model door;
    // Shifted by half its width so that the left edge lies on the origin; centred there, the door
    // would spin about its middle instead of swinging. Its height is centred, as the hinge sits
    // halfway up the safe.
    door.Box({kWidth, kHeight, 0.16f}, Color::Hex(0x47C29A), 0.06f).At(kWidth / 2, 0, 0);
    door.Box({kWidth - 0.2f, kHeight - 0.2f, 0.04f}, kSafeSteel, 0.02f).At(kWidth / 2, 0, -0.09f);
    // The dial with its ticks, and the wheel of the bolts.
    door.Cylinder(0.2f, 0.08f, kGold, 16).Pitch(90).At(kWidth * 0.42f, 0.2f, -0.13f);
    // Set 0.02 further out than the gold disc, so that the dial's face shows in front of it.
    door.Cylinder(0.13f, 0.1f, kCard, 16).Pitch(90).At(kWidth * 0.42f, 0.2f, -0.15f);
    door.Block({0.03f, 0.08f, 0.03f}, kInk).At(kWidth * 0.42f, 0.31f, -0.2f);
    door.Cylinder(0.05f, 0.14f, kSteel, 8).Pitch(90).At(kWidth * 0.42f, -0.28f, -0.15f);
    // A rod reaches both ways from the centre, so three of them, 60 degrees apart, make a wheel of
    // six spokes.
    for (const float angle : {0.0f, 60.0f, 120.0f})
        door.Rod({-0.22f, 0, 0}, {0.22f, 0, 0}, 0.03f, kSteel).Roll(angle).At(kWidth * 0.42f, -0.28f, -0.2f);
    door.Box({0.08f, 0.34f, 0.1f}, kGold, 0.03f).At(kWidth - 0.12f, 0, -0.12f);
    return door;
}

// The cash machine.

Model AtmMachine()
{
    Model atm;
    atm.Box({1.05f, 0.12f, 0.8f}, kIron).On(0, 0, 0);
    // The top is at 0.12 + 1.6 = 1.72, the same as that of the header below, which is slightly
    // wider and deeper and so wraps the edge.
    atm.RoundedBox({0.95f, 1.6f, 0.7f}, 0.12f, kBankBlue).On(0, 0.12f, 0).ShadeFoot(0.2f);
    // A lit header, the screen in its hood, the keypad, and the card and cash slots.
    atm.Box({0.99f, 0.22f, 0.74f}, kCard, 0.05f).On(0, 1.5f, 0);
    atm.Box({0.5f, 0.08f, 0.04f}, kCash).At(0, 1.61f, -0.375f).Glow(0.8f);
    atm.Box({0.72f, 0.5f, 0.14f}, kInk, 0.04f).At(0, 1.22f, -0.36f);
    // The hood's face is at z = -0.36 - 0.07 = -0.43. The screen lies 0.005 in front of it and the
    // lines of text 0.005 in front of the screen, as surfaces in one plane would flicker.
    atm.Panel({0.58f, 0.38f}, kScreen).At(0, 1.22f, -0.435f).Glow(0.9f);
    atm.Panel({0.3f, 0.05f}, kCard).At(-0.08f, 1.3f, -0.44f).Glow(0.9f);
    atm.Panel({0.4f, 0.05f}, kCard).At(0, 1.16f, -0.44f).Glow(0.9f);
    atm.Wedge({0.8f, 0.12f, 0.34f}, kSteel).Yaw(180).At(0, 0.86f, -0.48f);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            atm.Box({0.1f, 0.035f, 0.09f}, kKey, 0.015f)
                .At(-0.14f + 0.12f * column, 0.95f, -0.43f - 0.08f * row + 0.03f * row);
    }
    atm.Box({0.1f, 0.035f, 0.09f}, kCash, 0.015f).At(0.24f, 0.95f, -0.5f);
    atm.Box({0.1f, 0.035f, 0.09f}, kDanger, 0.015f).At(0.24f, 0.95f, -0.62f);
    atm.Box({0.26f, 0.06f, 0.06f}, kSlot).At(0.22f, 1.02f - 0.0f, -0.37f).Turn(0, 0, 0);
    atm.Box({0.22f, 0.02f, 0.03f}, kGold).At(0.22f, 1.05f, -0.39f).Glow(0.6f);
    atm.Box({0.6f, 0.08f, 0.08f}, kSlot).At(0, 0.68f, -0.35f);
    // The cash reaches z = -0.46, past the slot's face at -0.39, so it sticks out by 0.07.
    atm.Box({0.5f, 0.02f, 0.12f}, kCash).At(0, 0.7f, -0.4f);
    return atm;
}

// The vending machine.

Model VendingMachine()
{
    Model machine;
    machine.Box({1.05f, 0.1f, 0.8f}, kIron).On(0, 0, 0);
    // The top is at 0.1 + 1.85 = 1.95, the height that BuildVending gives the solid body; change
    // the two together.
    machine.RoundedBox({1, 1.85f, 0.75f}, 0.1f, kVendingRed).On(0, 0.1f, 0).ShadeFoot(0.2f);
    machine.Box({0.66f, 1.3f, 0.08f}, kInk, 0.03f).At(-0.1f, 1.2f, -0.37f);
    machine.Panel({0.6f, 1.22f}, kGlass.Shaded(0.8f)).At(-0.1f, 1.2f, -0.415f).Glow(0.25f);
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 0.7f + 0.3f * float(shelf);
        machine.Block({0.58f, 0.03f, 0.3f}, kSteel).At(-0.1f, y - 0.12f, -0.22f);
        for (int can = 0; can < 4; ++can) {
            // Adding the shelf shifts the colours by one per row: shelf 0 runs 0, 1, 2, 3 and
            // shelf 1 runs 1, 2, 3, 0, so a can differs from the one right above it. The remainder
            // 4 is the length of kCanColors.
            machine.Cylinder(0.055f, 0.19f, kCanColors[size_t((shelf + can) % 4)], 8)
                .At(-0.32f + 0.145f * float(can), y, -0.3f);
        }
    }
    // The coin panel and the tray.
    machine.Box({0.2f, 0.6f, 0.06f}, kCard, 0.03f).At(0.36f, 1.35f, -0.38f);
    machine.Box({0.1f, 0.03f, 0.02f}, kInk).At(0.36f, 1.55f, -0.41f);
    // The three buttons go down the panel at y = 1.42, 1.32 and 1.22.
    for (int button = 0; button < 3; ++button)
        machine.Cylinder(0.035f, 0.03f, kGold, 8).Pitch(90).At(0.36f, 1.42f - 0.1f * float(button), -0.42f);
    machine.Box({0.62f, 0.2f, 0.08f}, kInk, 0.03f).At(-0.1f, 0.33f, -0.37f);
    machine.Box({0.94f, 0.16f, 0.7f}, kCard, 0.04f).On(0, 1.8f, 0);
    return machine;
}

// The box truck.

constexpr float kBoxLength = 2.4f;
constexpr float kBoxWidth = 1.8f;
constexpr float kBoxHeight = 1.75f;
constexpr float kBoxFloor = 0.55f;

Model TruckBody()
{
    Model truck;
    const float rear = -kBoxLength / 2;
    // The face towards -z is left out, which opens the box at the rear, where the shutter hangs.
    truck.Box({kBoxWidth, kBoxHeight, kBoxLength}, kTruckBox, 0.08f).On(0, kBoxFloor, 0).Without(-kForward);
    truck.Box({kBoxWidth + 0.04f, 0.14f, kBoxLength + 0.04f}, kTruckCab).On(0, kBoxFloor + 0.3f, 0);
    truck.Box({kBoxWidth - 0.1f, 0.08f, 0.3f}, kIron).On(0, kBoxFloor - 0.05f, rear + 0.1f);
    truck.Box({0.12f, kBoxHeight, 0.12f}, kSteel, 0.03f).On(kBoxWidth / 2 - 0.06f, kBoxFloor, rear).MirrorX();
    truck.Panel({kBoxWidth - 0.2f, kBoxHeight - 0.2f}, kInk).At(0, kBoxFloor + kBoxHeight / 2, rear + 0.2f);
    truck.Box({kBoxWidth - 0.2f, 0.45f, 0.6f}, kWood, 0.05f).On(0, kBoxFloor, rear + 0.6f);
    // The cab ahead, the chassis and the lamps.
    truck.RoundedBox({kBoxWidth, 1.25f, 1.2f}, 0.18f, kTruckCab).On(0, 0.45f, kBoxLength / 2 + 0.62f).ShadeFoot(0.2f);
    truck.Box({kBoxWidth - 0.2f, 0.5f, 0.1f}, kGlass).At(0, 1.35f, kBoxLength / 2 + 1.2f).Glow(0.3f);
    truck.Box({kBoxWidth - 0.3f, 0.3f, kBoxLength + 1.2f}, kIron).On(0, 0.3f, 0.55f);
    truck.Block({0.3f, 0.14f, 0.06f}, kDanger).At(0.7f, 0.75f, rear - 0.02f).Glow(0.6f).MirrorX();
    // Roll lays the cylinder on its side so that the axle runs along x. A radius of 0.4 round a
    // centre at 0.38 sinks the tire 0.02 into the ground, which hides any gap under it.
    for (const float z : {-0.7f, 1.6f})
        truck.Cylinder(0.4f, 0.34f, kRubber, 12, kNoBevel).Roll(90).At(0.78f, 0.38f, z).MirrorX();
    return truck;
}

/// A roll-up shutter that hangs from its origin; its depth (z) runs down the opening.
Model TruckShutter()
{
    // The drop is 1.75 - 0.12 = 1.63. Hung from y = 2.24 in BuildTruck, the shutter ends at 0.61,
    // a little above the box's floor at 0.55.
    constexpr float kDrop = kBoxHeight - 0.12f;
    Model shutter;
    shutter.Box({kBoxWidth - 0.16f, 0.05f, kDrop}, kShutter, 0.02f).At(0, 0, kDrop / 2);
    // The ribs lie on the -y side because the quarter turn in BuildTruck makes that the outside.
    // Ten of them, 0.16 apart, run from 0.15 to 1.59, within the drop of 1.63.
    shutter.Block({kBoxWidth - 0.18f, 0.07f, 0.025f}, kCardShade).At(0, -0.02f, 0.15f).Repeat(10, {0, 0, 0.16f});
    shutter.Box({0.5f, 0.08f, 0.08f}, kIron, 0.02f).At(0, -0.05f, kDrop - 0.1f);
    return shutter;
}

Model Padlock()
{
    Model lock;
    lock.Box({0.22f, 0.2f, 0.1f}, kGold, 0.04f);
    lock.Torus(0.075f, 0.025f, kSteel, 10, 6).Pitch(90).At(0, 0.12f, 0);
    // The keyhole lies 0.002 in front of the lock's face at z = -0.05, so that the two surfaces do
    // not coincide.
    lock.Disc(0.025f, kInk, 8).Pitch(-90).At(0, -0.02f, -0.052f);
    return lock;
}

/// The car stands along x, its right side towards the worker.
Object& AddSideOnCar(Object& pivot, CarKind kind)
{
    // Both bodies are made on the first call, whichever kind is asked for, and then shared by
    // later cars. The saloon's colour has to match the door's in BuildCarDoor. A kind other than
    // Saloon gets the convertible.
    static const MeshRef saloon = Once(CarBody(CarKind::Saloon, kDanger));
    static const MeshRef convertible = Once(CarBody(CarKind::Convertible, kEpic));
    // The models run along z, and the yaw of 90 degrees lays them along x: a point at z = 1 of the
    // car comes to x = 1 of its pivot.
    return AddMesh(pivot, "Body", kind == CarKind::Saloon ? saloon : convertible, {}, {0, 90, 0});
}

// The wheels come back in the order of CarWheelPlaces, and BuildCarWheels relies on this to find
// one by its index. They are children of the car, so their places are in its unturned space.
std::vector<Handle<Transform>> AddWheels(Object& car, CarKind kind)
{
    static const MeshRef wheel = Once(CarWheel());
    std::vector<Handle<Transform>> wheels;
    for (const Vec3& place : CarWheelPlaces(kind))
        wheels.emplace_back(AddMesh(car, "Wheel", wheel, place));
    return wheels;
}

/// A machine on the pavement, which moves from its foot while its parent bops.
struct Upright {
    // References to objects in the scene: the struct owns nothing, and serves to hand three
    // results from AddUpright to a builder.
    TaskBehaviour& station;
    Object& bop;
    Object& machine;
};

Upright AddUpright(Object& root, const StationOrder& order, const MeshRef& mesh, float height)
{
    // The place keeps its default depth of 1.5, so its near edge is at z = -1.15 + 0.75 = -0.4,
    // exactly the front of the solid body. Moving the stand closer would put part of the place
    // inside the machine.
    TaskBehaviour& station =
        AddStation(root, order, {.standDistance = 1.15f, .targetHeight = 1.2f, .solidSize = {1.05f, height, 0.8f}});
    // Two nodes, so that the bop and the machine's own movement are set on separate transforms and
    // add up instead of overwriting each other.
    Object& bop = root.AddChild("Bop");
    return {station, bop, AddMesh(bop, "Machine", mesh)};
}

// The body is long in x, as the car stands side-on. The near edge of the place is at z = -1.5 +
// 0.65 = -0.85, just clear of the body's face at -0.8.
constexpr StationLayout kCarLayout{
    .standDistance = 1.5f, .placeSize = {1.7f, 1.3f}, .targetHeight = 0.8f, .solidSize = {3.3f, 1.4f, 1.6f}};

}  // namespace

TaskBehaviour& BuildSafe(Object& root, const StationOrder& order)
{
    // Statics, so the models are built for the first safe and later ones share the meshes.
    static const MeshRef body = Once(SafeBody());
    static const MeshRef door = Once(SafeDoor());
    TaskBehaviour& station =
        AddStation(root, order,
                   {.standDistance = 1.3f, .targetHeight = 0.8f, .solidSize = kSafeSize + Vec3(0.1f, kSafeFoot, 0.1f)});
    Object& safe = AddMesh(root, "Safe", body);
    auto& animation = Animate<CodeRobTaskAnimation>(root, station, &safe);
    // Two heaps go above the shelf, whose middle is at kSafeFoot + 0.62, and the third below it.
    // As children of the safe they move with it when it bops.
    for (const float x : {-0.25f, 0.25f})
        animation.m_objectsToSteal.emplace_back(AddLootProp(safe, order.currency, {x, kSafeFoot + 0.75f, 0.05f}));
    animation.m_objectsToSteal.emplace_back(AddLootProp(safe, order.currency, {0, kSafeFoot + 0.3f, 0.05f}));

    // The hinge turns in the world, as the door's swing is given there.
    Object& hinge =
        safe.AddChild("Hinge", {-kSafeSize.x / 2 + 0.03f, kSafeFoot + kSafeSize.y / 2, -kSafeSize.z / 2 - 0.04f});
    // Must come before the panel's rotation is worked out, since that is derived from the hinge's
    // rotation in the world.
    hinge.SetEuler(kShutSafeDoor);
    Object& panel = AddMesh(hinge, "Door", door);
    // Cancels the hinge's own turn: hinge * Inverse(hinge) * safe leaves the safe's rotation, so
    // the shut door lies flat against the front although its hinge is pitched by -90. From then on
    // the panel follows the hinge as it turns.
    panel.SetLocalRotation(Inverse(hinge.Rotation()) * safe.Rotation());
    animation.m_doorTransform = hinge;
    return station;
}

TaskBehaviour& BuildAtm(Object& root, const StationOrder& order)
{
    static const MeshRef mesh = Once(AtmMachine());
    const Upright atm = AddUpright(root, order, mesh, 1.8f);
    // The bop node goes in as the bopping transform and the machine as the one the crowbar
    // animation handles; swapping them would move the wrong level.
    Animate<CrowBarAtmTaskAnimation>(root, atm.station, &atm.bop).m_atmTFM = atm.machine;
    return atm.station;
}

TaskBehaviour& BuildVending(Object& root, const StationOrder& order)
{
    static const MeshRef mesh = Once(VendingMachine());
    const Upright machine = AddUpright(root, order, mesh, 1.95f);
    Animate<ShakeMachineTaskAnimation>(root, machine.station, &machine.bop).m_machineTFM = machine.machine;
    return machine.station;
}

TaskBehaviour& BuildTruck(Object& root, const StationOrder& order)
{
    static const MeshRef body = Once(TruckBody());
    static const MeshRef shutter = Once(TruckShutter());
    static const MeshRef lock = Once(Padlock());
    // The rear faces the worker.
    TaskBehaviour& station = AddStation(root, order,
                                        {.standDistance = 2.95f,
                                         .placeSize = {1.8f, 1.3f},
                                         .targetHeight = 1.2f,
                                         .solidSize = {1.9f, 2.3f, 4.1f},
                                         .solidCenter = {0, 0, 0.5f}});
    // Body, shutter and lock hang under this one node, so they stay together when it moves; the
    // animation gets it both as the bopping transform and as the car.
    Object& truck = root.AddChild("Truck");
    AddMesh(truck, "Body", body);
    Object& door =
        AddMesh(truck, "Shutter", shutter, {0, kBoxFloor + kBoxHeight - 0.06f, -kBoxLength / 2 - 0.07f}, {90, 0, 0});
    // At z = -1.2 - 0.16 = -1.36 the lock is in front of the shutter, which hangs at -1.27.
    Object& padlock = AddMesh(truck, "Lock", lock, {0, kBoxFloor + 0.2f, -kBoxLength / 2 - 0.16f});
    auto& animation = Animate<CrowBarPTruckTaskAnimation>(root, station, &truck);
    animation.m_carTFM = truck;
    animation.m_doorTFM = door;
    animation.m_lockTFM = padlock;
    return station;
}

TaskBehaviour& BuildCarDoor(Object& root, const StationOrder& order)
{
    static const MeshRef door = Once(CarDoor(kDanger));
    TaskBehaviour& station = AddStation(root, order, kCarLayout);
    Object& pivot = root.AddChild("Car");
    Object& car = AddSideOnCar(pivot, CarKind::Saloon);
    // A child of the car, not of the pivot, as the hinge's place is given in the car's own space
    // and has to turn with it.
    Object& doorObject = AddMesh(car, "Door", door, CarDoorHinge(1));
    auto& animation = Animate<CrowBarCarTaskAnimation>(root, station, &pivot);
    animation.m_carTFM = car;
    animation.m_doorTFM = doorObject;
    animation.m_tiresTFM = AddWheels(car, CarKind::Saloon);
    return station;
}

TaskBehaviour& BuildCarWheels(Object& root, const StationOrder& order)
{
    // The worker kneels at the front wheel on his side.
    const Vec3 wheel = CarWheelPlaces(CarKind::Convertible)[1];
    // A copy, so that the shorter distance leaves the layout of BuildCarDoor as it is.
    StationLayout layout = kCarLayout;
    layout.standDistance = 1.35f;
    TaskBehaviour& station = AddStation(root, order, layout);
    // AddStation centres its parts on x = 0, so the stand, the trigger and the target are moved to
    // the wheel afterwards. The wheel's z serves as x because the car is turned by 90 degrees. The
    // child is found by the name that AddStation gives it, so the two names must agree; the solid
    // body stays centred on the car.
    root.FindDescendant("Stand")->SetLocalPosition({wheel.z, 0, -layout.standDistance});
    station.GetObject().Get<BoxCollider>().m_center.x = wheel.z;
    // Lowers the point the loot leaves from, from the layout's 0.8 to 0.45, and brings it to the
    // worker's side of the car.
    station.m_taskTargetTFM->SetLocalPosition({wheel.z, 0.45f, -0.6f});

    Object& pivot = root.AddChild("Car");
    Object& car = AddSideOnCar(pivot, CarKind::Convertible);
    auto& animation = Animate<WheelToolCarTaskAnimation>(root, station, &pivot);
    animation.m_carTransform = pivot;
    animation.m_tiresTFM = AddWheels(car, CarKind::Convertible);
    // Has to follow the line that fills the list, since it takes its handle from there.
    animation.m_activeWheelTFM = animation.m_tiresTFM[1];
    return station;
}

}  // namespace Quillo::Content
