/*
 * Turns a VehicleDesign into a Vehicle that can be ridden. VehicleTemplate defers the modelling
 * through Lazy; BuildVehicle then hangs body, steering, wheels, bumper, exhaust and motor under
 * the root and gives them to the Vehicle component. What should lean hangs from the frame, and
 * what should stay level hangs from the model above it. WholeVehicle joins the same parts into one
 * model, for the bounds and for portraits.
 */
#include "content/characters/vehicle.h"

#include "content/effects/stock_effects.h"
#include "content/kit/lazy.h"
#include "content/kit/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portraits.h"
#include "game/characters/vehicles/vehicle.h"
#include "game/core/layers.h"

namespace Quillo::Content {
namespace {

/// A Vehicle tilts and spins about z, so its root and its hubs are turned to put z across.
constexpr Vec3 kAcross{0, -90, 0};

// The design must stay the first member: members are initialised in the order they are declared,
// and the meshes and bounds read the design after `made` has been moved into it.
struct BuiltVehicle {
    explicit BuiltVehicle(VehicleDesign made)
        : design(std::move(made)),
          body(MakeMesh(design.body.Build())),
          steering(MakeMesh(design.steering.Build())),
          wheel(MakeMesh(design.wheel.Build())),
          bounds(WholeVehicle(design).Whole().Extent())
    {
    }

    VehicleDesign design;
    MeshRef body;
    MeshRef steering;
    MeshRef wheel;
    // Measured over the body, steering and placed wheels together; it sizes the bumper and sets
    // the ground contacts.
    Bounds bounds;
};

Effects::Layers Fumes()
{
    // Starts from the first layer of the dust trail, which must therefore have one; whatever is
    // not set below is inherited from it.
    ParticleStyle puff = Effects::DustTrail().front();
    puff.color = Color::Hex(0xDDE2EE, 0.75f);
    puff.rate = 7;
    puff.life = {0.5f, 0.7f};
    // Offset and box are cleared so that the puffs start at the exhaust itself.
    puff.offset = puff.box = {};
    puff.spread = {0, 20};
    puff.speed = {0.9f, 1.3f};
    puff.gravity = -2;
    return {puff};
}

/// Gives the object in which whatever steers stands as it was modelled.
Object& AddSteering(Vehicle& vehicle, Object& frame, const BuiltVehicle& built)
{
    const VehicleDesign& design = built.design;
    Object& pivot = frame.AddChild("Steering", design.steeringPivot);
    vehicle.m_frontRotationTransforms = {pivot};
    // Turns about the vertical: a steering angle of 24 gives 24 degrees one way and -24 the other.
    vehicle.m_rightRotation = kUp * design.steeringAngle;
    vehicle.m_leftRotation = -vehicle.m_rightRotation;

    // Moving the fork back by the pivot's position cancels the pivot at rest. The steering can so
    // be modelled in the vehicle's own coordinates and still turn about the pivot, and the grips,
    // being its children, carry the hands along.
    Object& fork = pivot.AddChild("Fork", -design.steeringPivot);
    fork.Add<MeshRenderer>(built.steering);
    vehicle.m_rightHandIK = fork.AddChild("RightGrip", design.rightGrip);
    vehicle.m_leftHandIK = fork.AddChild("LeftGrip", design.rightGrip * Vec3(-1, 1, 1));
    return fork;
}

// The hub is turned so that z lies along the axle, and the tyre is turned back so that its mesh
// keeps its axle along x. The object between them is returned: it can spin about its z without
// disturbing the tyre's scale, which widens x and leaves the radius alone.
Object& AddWheel(Object& parent, const VehicleDesign::Wheel& wheel, const MeshRef& mesh)
{
    Object& spinner = parent.AddChild("Hub", wheel.center, kAcross).AddChild("Wheel");
    Object& tyre = spinner.AddChild("Tyre", {}, -kAcross);
    tyre.SetLocalScale({wheel.width, 1, 1});
    tyre.Add<MeshRenderer>(mesh);
    return spinner;
}

TrailRenderer& AddTyreMark(Object& model, const VehicleDesign::Wheel& wheel)
{
    // Hangs from the model and not the frame, so the mark stays level on the ground while the body
    // leans. It emits nothing until it is switched on.
    auto& mark = model.AddChild("TyreMark", Flat(wheel.center) + kUp * 0.05f).Add<TrailRenderer>();
    mark.m_width = 0.17f * wheel.width;
    mark.m_widthAlong = {{0, 1}, {0.6f, 0.9f}, {1, 0}};
    mark.m_liesFlat = true;
    mark.m_lifetime = 1.2f;
    mark.m_material.color = Palette::kInk.WithAlpha(0.4f);
    mark.m_isEmitting = false;
    return mark;
}

// A trigger box round the whole vehicle, on an object of its own so that the kVehicle layer is not
// put on the root. It starts disabled.
Collider& AddBumper(Object& model, const Bounds& bounds)
{
    Object& object = model.AddChild("Bumper");
    object.SetLayer(Layers::kVehicle);
    auto& bumper = object.Add<BoxCollider>(bounds.Size(), bounds.Center());
    bumper.m_isTrigger = true;
    bumper.SetEnabled(false);
    return bumper;
}

AudioSource& AddMotor(Object& root)
{
    auto& motor = root.Add<AudioSource>();
    motor.m_clip = &AudioClip::Named("motor");
    motor.m_loop = true;
    motor.m_volume = 0.35f;
    return motor;
}

void BuildVehicle(Object& root, const BuiltVehicle& built)
{
    const VehicleDesign& design = built.design;
    root.SetLocalEuler(kAcross);
    // Undoes the root's turn, so everything below stands as modelled, facing +z, while the Vehicle
    // on the root works about its own z.
    Object& model = root.AddChild("Model", {}, -kAcross);
    Object& frame = model.AddChild("Frame");
    frame.Add<MeshRenderer>(built.body).m_blobShadowRadius = 0.8f;

    auto& vehicle = root.Add<Vehicle>();
    vehicle.vehicleAnimationIndex = int(design.pose);
    vehicle.allowStacking = design.allowStacking;
    vehicle.m_vehicleTransform = root;
    vehicle.m_colliderArray = {AddBumper(model, built.bounds)};
    vehicle.m_modelRotationTransforms = {frame};
    vehicle.m_modelRightRotationAngle = kForward * design.lean;

    Object& fork = AddSteering(vehicle, frame, built);
    for (const VehicleDesign::Wheel& wheel : design.wheels) {
        // A steering wheel hangs from the fork and turns with it; the others hang from the frame,
        // and those are the ones that leave tyre marks.
        vehicle.m_wheelsTfms.emplace_back(AddWheel(wheel.steers ? fork : frame, wheel, built.wheel));
        if (!wheel.steers)
            vehicle.m_wheelTrail.emplace_back(AddTyreMark(model, wheel));
    }
    vehicle.m_wheelRotationAxis = -kForward;
    // Slower than true, at which the spokes would seem to stand or run backwards.
    vehicle.m_wheelRotationSpeed = 0.7f * Degrees(1 / design.wheelRadius);
    // Stepping in from the end by one radius finds the axle when a wheel is the outermost part: a
    // radius of 0.34 centred at z 0.9 reaches 1.24, and 1.24 - 0.34 is 0.9 again.
    vehicle.m_frontWheelTfm = model.AddChild("FrontContact", kForward * (built.bounds.max.z - design.wheelRadius));
    vehicle.m_backWheelTfm = model.AddChild("BackContact", kForward * (built.bounds.min.z + design.wheelRadius));
    vehicle.m_groundCheckMargin = 0.6f;

    vehicle.m_staticParticles = {AddParticles(frame.AddChild("Exhaust", design.exhaust, {-80, 0, 0}), Fumes())};
    vehicle.m_motorAudioSource = AddMotor(root);
    vehicle.m_minMaxMotorPitch = design.motorPitch;
}

}  // namespace

Template<Vehicle> VehicleTemplate(std::string name, VehicleMaker make)
{
    const Lazy<BuiltVehicle> built([make] { return BuiltVehicle(make()); });
    return {std::move(name), [built](Object& root) { BuildVehicle(root, *built); }};
}

// Works on a copy of the body, so the design is unchanged. Wheels are widened about the origin
// before they are moved, or the stretch would shift their places too.
Model WholeVehicle(const VehicleDesign& design)
{
    Model whole = design.body;
    whole.Add(design.steering);
    for (const VehicleDesign::Wheel& wheel : design.wheels)
        whole.Add(design.wheel).Scale(wheel.width, 1, 1).At(wheel.center);
    return whole;
}

Sprite PortraitOf(const std::string& name, VehicleMaker make)
{
    // Passes a function and not a finished model, so nothing is modelled here before Portraits
    // asks for it.
    return Portraits::Of(name, [make] { return WholeVehicle(make()).Build(); }, {.yaw = 60, .pitch = 18});
}

}  // namespace Quillo::Content
