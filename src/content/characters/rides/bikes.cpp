// Bikes for the crouched pose: the rider leans over the tank, his boots on pegs beside the engine.

#include "content/characters/rides/vehicle_parts.h"
#include "content/characters/rides/vehicle_skins.h"

namespace Quillo::Content::Rides {
namespace {

using namespace Palette;

/// Where the crouched rider's boots rest.
void AddFootpegs(Model& body, float height, float z)
{
    // One rod runs from side to side, so it needs no mirroring, while the rubber is given for the
    // right and mirrored. The rubber covers the rod's last 0.1 and reaches 0.02 past its end.
    body.Rod({-0.4f, height, z}, {0.4f, height, z}, 0.035f, kIron);
    body.Capsule({0.3f, height, z}, {0.42f, height, z}, 0.045f, kRubber, 6).MirrorX();
}

/// Both sides of a forked arm or fork, from two points on the right.
void AddFork(Model& model, Vec3 from, Vec3 to, float radius, Color color)
{
    // The two points describe the right leg, and the mirror image supplies the left one.
    model.Rod(from, to, radius, color).MirrorX();
}

Model KnobblyWheel(float radius, Color rim)
{
    constexpr float kTyre = 0.1f;
    Model wheel;
    constexpr float kKnob = 0.05f;
    AddTyre(wheel, radius - kKnob / 2, kTyre);
    wheel.Block({0.21f, kKnob, 0.07f}, kRubber).At(0, radius - kKnob / 2, 0).Ring(18, kRight);
    wheel.Torus(radius - 1.9f * kTyre, 0.025f, rim, 16, 4).Roll(90);
    // The spokes stand on the axle and are 0.2 long for a radius of 0.4. The tyre's inner edge
    // lies at 0.175, so their ends are buried in it.
    wheel.Block({0.02f, radius - 2 * kTyre, 0.02f}, kChrome).On(0, 0, 0).Ring(10, kRight);
    wheel.Cylinder(0.06f, 0.16f, rim, 8).Roll(90);
    return wheel;
}

// The rim and the spokes both use `radius - 2 * kTyre`, which is the tyre's inner edge: 0.17 for a
// radius of 0.34. A thicker tyre thus draws the rim in and shortens the spokes by the same amount,
// and no gap opens.
Model AlloyWheel(float radius, Color rim)
{
    constexpr float kTyre = 0.085f;
    Model wheel;
    AddTyre(wheel, radius, kTyre);
    wheel.Torus(radius - 2 * kTyre, 0.035f, rim, 16, 4).Roll(90);
    wheel.Box({0.1f, radius - 2 * kTyre, 0.07f}, rim, 0.02f).On(0, 0, 0).Ring(3, kRight);
    wheel.Cylinder(0.08f, 0.14f, kChrome, 10).Roll(90);
    return wheel;
}

}  // namespace

// `Bike` fills in what follows from the layout, and the rest is set on its result. The fork, the
// swinging arm, the front fender and the grips take points from the layout; the other coordinates
// are literals, which stay where they are when an axle is moved.
VehicleDesign DirtBike()
{
    constexpr Color kPaint = Color::Hex(0xFF8A2B);
    constexpr Color kPlastic = kCard;
    constexpr Color kAccent = kRare;
    constexpr BikeLayout kLayout{.wheelRadius = 0.4f,
                                 .frontAxle = 1.0f,
                                 .backAxle = -0.68f,
                                 .tyreWidths = {1, 1.2f},
                                 .rightGrip = {0.42f, 1.15f, 0.5f}};
    constexpr float kRadius = kLayout.wheelRadius;
    constexpr Vec3 kFrontAxle = kLayout.FrontAxle();
    constexpr Vec3 kBackAxle = kLayout.BackAxle();
    VehicleDesign bike = Bike(kLayout, KnobblyWheel(kRadius, kAccent), RidePose::Crouched);
    // The back end of the silencer further down. Its middle is at z = -0.86 and half its length is
    // 0.18, which, tilted, ends near (0.24, 0.865, -1.04). Move the two together.
    bike.exhaust = {0.24f, 0.86f, -1.02f};
    bike.lean = 28;
    bike.motorPitch = {1.2f, 2.2f};

    Model& body = bike.body;
    body.Box({0.3f, 0.3f, 0.36f}, kIron, 0.05f).At(0, 0.44f, 0.12f);
    // Cooling fins, 0.06 wider than the engine block so that they stand out 0.03 on both sides.
    // They are 0.025 thick and 0.06 apart, which leaves gaps of 0.035.
    body.Block({0.36f, 0.025f, 0.3f}, kSteel).At(0, 0.5f, 0.14f).Repeat(4, {0, 0.06f, 0});
    body.Beam({0, 0.95f, 0.6f}, {0, 0.3f, 0.3f}, 0.08f, kAccent);
    AddFork(body, {0.12f, 0.48f, -0.02f}, kBackAxle + kRight * 0.14f, 0.04f, kSteel);
    body.Box({0.28f, 0.22f, 0.4f}, kPaint, 0.07f).At(0, 0.86f, 0.36f);
    body.Box({0.06f, 0.26f, 0.34f}, kPlastic, 0.03f).Pitch(-18).At(0.17f, 0.78f, 0.42f).MirrorX();
    body.Box({0.28f, 0.1f, 0.95f}, kInk, 0.04f).At(0, 0.72f, -0.26f);
    body.Box({0.3f, 0.05f, 0.6f}, kPlastic, 0.02f).Pitch(12).At(0, 0.82f, -0.9f);
    body.Box({0.06f, 0.16f, 0.44f}, kPaint, 0.03f).At(0.16f, 0.66f, -0.48f).MirrorX();
    body.Tube({{0.1f, 0.5f, 0.34f}, {0.2f, 0.36f, 0.24f}, {0.24f, 0.62f, -0.3f}, {0.24f, 0.8f, -0.7f}}, 0.035f, kSteel);
    body.Cylinder(0.07f, 0.36f, kChrome, 10).Along({0, 0.2f, -1}).At(0.24f, 0.83f, -0.86f);
    AddFootpegs(body, 0.36f, 0.04f);

    Model& fork = bike.steering;
    // The steering is modelled in the same coordinates as the body, from the ground up and not
    // from the pivot, so the axle can be used as it is.
    AddFork(fork, kFrontAxle + kRight * 0.14f, {0.12f, 1.06f, 0.62f}, 0.045f, kGold);
    fork.Capsule(kFrontAxle + Vec3(0.14f, 0.22f, -0.05f), kFrontAxle + Vec3(0.14f, 0.42f, -0.1f), 0.06f, kRubber, 6)
        .MirrorX();
    fork.Box({0.34f, 0.06f, 0.12f}, kIron).At(0, 1.04f, 0.61f);
    // The band's middle is 0.54 from the axle and its underside 0.515, which leaves 0.115 above
    // the knobs.
    AddFender(fork, kFrontAxle, kRadius + 0.14f, {0.24f, 0.05f}, {-25, 48}, kPlastic);
    fork.Extrude(RoundedOutline({0.36f, 0.3f}, 0.12f), 0.04f, kPlastic, 0.015f).Pitch(-14).At(0, 0.98f, 0.76f);
    // A cylinder's axis points up and the plate's thickness points ahead, so the disc needs 90
    // degrees more than the plate: -14 + 90 = 76. A change to the plate's pitch has to be made
    // here too.
    fork.Cylinder(0.09f, 0.045f, kInk, 12, kNoBevel).Pitch(76).At(0, 0.99f, 0.785f);
    AddHandlebar(fork, {{0, 1.08f, 0.6f}, {0.2f, 1.12f, 0.55f}, kLayout.rightGrip}, kInk);
    fork.Rod({-0.18f, 1.17f, 0.56f}, {0.18f, 1.17f, 0.56f}, 0.025f, kInk);
    return bike;
}

// The layout names no wheel radius or steering pivot, so both are the defaults of `BikeLayout`.
// The wheel gets its radius from the layout as well, which keeps it in step with the height of the
// axles.
VehicleDesign SportBike()
{
    constexpr Color kPaint = kDanger;
    constexpr Color kStripe = kCard;
    constexpr BikeLayout kLayout{
        .frontAxle = 0.94f, .backAxle = -0.64f, .tyreWidths = {1.2f, 2}, .rightGrip = {0.34f, 1.03f, 0.5f}};
    constexpr Vec3 kFrontAxle = kLayout.FrontAxle();
    constexpr Vec3 kRightGrip = kLayout.rightGrip;
    VehicleDesign bike = Bike(kLayout, AlloyWheel(kLayout.wheelRadius, kStripe), RidePose::Crouched);
    bike.exhaust = {0.16f, 0.86f, -1.0f};
    bike.lean = 32;
    bike.steeringAngle = 20;
    bike.motorPitch = {1.0f, 2.0f};

    Model& body = bike.body;
    // A side view: the first number is the distance ahead and the second the height. The yaw of
    // -90 turns the outline to face sideways, and the depth of 0.56 becomes the width, 0.28 to
    // either side.
    const Outline fairing{{-0.25f, 0.34f}, {0.3f, 0.3f},  {0.5f, 0.5f},  {0.62f, 0.74f}, {0.9f, 0.8f},
                          {0.94f, 0.88f},  {0.76f, 1.0f}, {0.5f, 0.96f}, {0.3f, 0.8f},   {-0.25f, 0.74f}};
    body.Extrude(fairing, 0.56f, kPaint, 0.07f).Yaw(-90).ShadeFoot(0.2f, 0.5f);
    // At 0.58 wide, the stripe stands 0.01 proud of the fairing on both sides. The vents below use
    // the same width for the same reason.
    body.Block({0.58f, 0.07f, 0.6f}, kStripe).At(0, 0.52f, 0.02f);
    body.Box({0.3f, 0.16f, 0.5f}, kIron, 0.04f).At(0, 0.28f, 0.05f);
    body.Block({0.58f, 0.035f, 0.16f}, kInk).Pitch(-30).At(0, 0.66f, 0.42f).Repeat(3, {0, 0, -0.09f});
    body.Box({0.42f, 0.04f, 0.3f}, kGlass, 0.015f).Pitch(36).At(0, 1.04f, 0.68f).Glow(0.35f);
    body.Box({0.12f, 0.07f, 0.08f}, kLamplight, 0.02f).Yaw(-10).At(0.12f, 0.86f, 0.88f).Glow().MirrorX();
    body.Ellipsoid({0.23f, 0.14f, 0.3f}, kPaint, 12).At(0, 0.8f, 0.14f);
    // The stripe is a second ellipsoid about the same centre, narrower but 0.005 larger in height
    // and length, so it breaks through the tank only along the middle.
    body.Ellipsoid({0.07f, 0.145f, 0.305f}, kStripe, 12).At(0, 0.8f, 0.14f);
    body.Box({0.3f, 0.08f, 0.4f}, kInk, 0.035f).At(0, 0.7f, -0.22f);
    body.Box({0.32f, 0.16f, 0.56f}, kPaint, 0.06f).Taper(0.6f, 0.8f).Pitch(16).At(0, 0.82f, -0.66f);
    body.Box({0.2f, 0.06f, 0.05f}, kDanger, 0.02f).At(0, 0.86f, -0.95f).Glow(0.8f);
    body.Cone(0.05f, 0.08f, 0.3f, kChrome, 8).Along({0, 0.3f, -1}).At(0.16f, 0.76f, -0.88f).MirrorX();
    AddFork(body, {0.12f, 0.46f, -0.1f}, kLayout.BackAxle() + kRight * 0.15f, 0.05f, kIron);
    AddFootpegs(body, 0.38f, 0.02f);

    Model& fork = bike.steering;
    AddFork(fork, kFrontAxle + kRight * 0.14f, {0.12f, 1.0f, 0.62f}, 0.045f, kGold);
    // Two separate bars, which start at the fork legs and not at x = 0, so `AddHandlebar` isn't
    // used and the grips are placed by hand.
    fork.Tube({{0.12f, 1.0f, 0.6f}, kRightGrip}, 0.03f, kIron).MirrorX();
    fork.Capsule(kRightGrip - kRight * 0.04f, kRightGrip + Vec3(0.1f, 0, -0.03f), 0.045f, kRubber, 6).MirrorX();
    // With a thickness of 0.04 the underside lies at 0.36, only 0.02 off the tyre.
    AddFender(fork, kFrontAxle, kLayout.wheelRadius + 0.04f, {0.2f, 0.04f}, {-30, 40}, kPaint);
    return bike;
}

}  // namespace Quillo::Content::Rides
