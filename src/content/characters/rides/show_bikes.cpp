// The rarest rides, which are meant to be seen: a long chopper for the laid-back pose and a golden bike.

#include "content/characters/rides/vehicle_parts.h"
#include "content/characters/rides/vehicle_skins.h"

namespace Quillo::Content::Rides {
namespace {

using namespace Palette;

Model WireWheel(float radius)
{
    constexpr float kTyre = 0.1f;
    Model wheel;
    AddTyre(wheel, radius, kTyre);
    wheel.Torus(radius - 1.25f * kTyre, 0.022f, kCard, 16, 4).Roll(90).At(0.06f, 0, 0).MirrorX();
    wheel.Torus(radius - 1.8f * kTyre, 0.028f, kChrome, 16, 4).Roll(90);
    // The spokes reach from the axle to the circle of the chrome rim, 0.18 for a radius of 0.36.
    // They are leaned 8 degrees before the ring copies them round the axle, so all of them share
    // the lean.
    wheel.Block({0.016f, radius - 1.8f * kTyre, 0.016f}, kChrome).On(0, 0, 0).Turn(0, 0, 8).Ring(16, kRight);
    wheel.Cylinder(0.07f, 0.18f, kChrome, 10).Roll(90);
    return wheel;
}

/// No hub and no spokes: a tyre round a glowing ring, with studs that show it turning.
Model RingWheel(float radius)
{
    // The rings are placed in multiples of this, so they nest at different radii. For a radius of
    // 0.36 the tyre ends inwards at 0.18, the gold ring covers 0.108 to 0.198 and the glowing one
    // 0.07 to 0.11, and each overlaps its neighbour.
    constexpr float kTyre = 0.09f;
    Model wheel;
    AddTyre(wheel, radius, kTyre, kInk);
    wheel.Torus(radius - 2.3f * kTyre, 0.045f, kGold, 16, 6).Roll(90);
    wheel.Torus(radius - 3.0f * kTyre, 0.02f, kLamplight, 16, 4).Roll(90).Glow();
    wheel.Sphere(0.04f, kCard, 6).At(0, radius - 2.3f * kTyre, 0).Ring(5, kRight);
    return wheel;
}

/// Flames licking back from the front of a tank.
Color FlameAt(Vec3 point, float front, Color paint)
{
    // The edge of the flames waves with height, one tongue to about 0.1, and lies 0.15 to 0.25
    // behind `front`. With a front of 0.62 and a sine of 0 it is at 0.42: a point at z = 0.4 keeps
    // the paint.
    const float tongue = front - 0.2f + 0.05f * std::sin(point.y * 60);
    if (point.z < tongue)
        return paint;
    // The band of 0.06 ahead of the edge gets the first colour and the rest up to the front gets
    // gold. With the edge at 0.42, 0.45 falls in the band and 0.5 in the gold.
    return point.z < tongue + 0.06f ? kDanger : kGold;
}

/// Spread from the tail and swept back, a white lining inside the gold.
void AddWings(Model& body, Vec3 root, Color color)
{
    // The wing's root is the outline's origin, so `root` is where it joins the body. It is the
    // right wing's root, and the mirror image makes the left one.
    const Outline wing{{0, 0},         {0.02f, 0.16f}, {0.3f, 0.36f}, {0.62f, 0.56f}, {0.56f, 0.4f},
                       {0.48f, 0.36f}, {0.44f, 0.24f}, {0.34f, 0.2f}, {0.3f, 0.1f},   {0.18f, 0.06f}};
    body.Extrude(wing, 0.06f, color, 0.02f).Gradient(color, kCard).Yaw(-40).At(root).MirrorX();
    // The same outline at three quarters of the size, so its reach of 0.62 becomes 0.465.
    // Reshaping the outline changes both layers.
    body.Extrude(wing, 0.05f, kLegendary, 0.015f)
        .Scale(0.75f)
        .Roll(-18)
        .Yaw(-40)
        .At(root + Vec3(0, 0, 0.05f))
        .MirrorX();
}

void AddCrown(Model& model, Vec3 base)
{
    model.Cylinder(0.12f, 0.09f, kGold, 12).At(base);
    // The ring needs `base` as its centre. Without it the points would be spread round the
    // vehicle's origin and not round the crown. They stand 0.1 from the middle, inside the band's
    // 0.12, and sink 0.01 into it.
    model.Cone(0.05f, 0, 0.13f, kGold, 6).At(base + Vec3(0.1f, 0.1f, 0)).Ring(5, kUp, base);
    model.Sphere(0.04f, kDanger, 6).At(base + Vec3(0, 0.01f, 0.115f)).Faceted().Glow(0.5f);
}

}  // namespace

VehicleDesign Chopper()
{
    // Static, so that the lambda that paints the tank can use it without a capture.
    static constexpr Color kPaint = Color::Hex(0x8E4FD1);
    constexpr BikeLayout kLayout{.wheelRadius = 0.36f,
                                 .frontAxle = 1.4f,
                                 .backAxle = -0.72f,
                                 .tyreWidths = {0.75f, 2.1f},
                                 .rightGrip = {0.38f, 1.38f, 0.3f},
                                 .steeringPivot = {0, 1.04f, 0.62f}};
    constexpr float kRadius = kLayout.wheelRadius;
    constexpr Vec3 kFrontAxle = kLayout.FrontAxle();
    constexpr Vec3 kBackAxle = kLayout.BackAxle();
    // The frame's two tubes start here, and the fork, the lamp and the handlebar's clamp are
    // placed from it, so moving the pivot in the layout takes them along.
    constexpr Vec3 kNeck = kLayout.steeringPivot;
    VehicleDesign bike = Bike(kLayout, WireWheel(kRadius), RidePose::LaidBack);
    // One point serves both pipes, which end at z = -1.07 at heights of 0.3 and 0.44.
    bike.exhaust = {0.3f, 0.4f, -1.08f};
    bike.lean = 18;
    // The raked fork swings its wheel far aside.
    bike.steeringAngle = 12;
    bike.motorPitch = {0.55f, 1.1f};

    Model& body = bike.body;
    body.Tube({kNeck, {0, 0.86f, 0.1f}, {0, 0.62f, -0.3f}, kBackAxle + kUp * 0.1f}, 0.05f, kIron);
    body.Tube({kNeck, {0, 0.32f, 0.42f}, {0, 0.26f, -0.2f}, kBackAxle}, 0.05f, kIron);
    // The painter gets points in the vehicle's coordinates, so 0.62 is a distance along z, close
    // to the tank's front end. Moving the tank means moving this number too.
    body.Ellipsoid({0.2f, 0.15f, 0.34f}, kPaint, 14).Pitch(14).At(0, 0.98f, 0.3f).Paint([](Vec3 point) {
        return FlameAt(point, 0.62f, kPaint);
    });
    body.Cylinder(0.11f, 0.32f, kChrome, 10).Pitch(26).At(0, 0.6f, 0.24f);
    body.Cylinder(0.11f, 0.32f, kChrome, 10).Pitch(-26).At(0, 0.6f, -0.02f);
    // The fins climb along the tilted cylinder: a step of 0.03 ahead for 0.06 up is a slope of
    // about 26.6 degrees, close to the pitch of 26. The other cylinder mirrors this in z. A new
    // pitch needs a new step.
    body.Cylinder(0.15f, 0.025f, kSteel, 12, kNoBevel).Pitch(26).At(0, 0.66f, 0.27f).Repeat(3, {0, 0.06f, 0.03f});
    body.Cylinder(0.15f, 0.025f, kSteel, 12, kNoBevel).Pitch(-26).At(0, 0.66f, -0.05f).Repeat(3, {0, 0.06f, -0.03f});
    body.Box({0.3f, 0.22f, 0.46f}, kIron, 0.06f).At(0, 0.36f, 0.1f);
    body.Box({0.4f, 0.11f, 0.44f}, kInk, 0.05f).At(0, 0.68f, -0.12f);
    body.Box({0.32f, 0.16f, 0.07f}, kInk, 0.04f).Pitch(-8).At(0, 0.86f, -0.36f);
    // The underside is at 0.42 - 0.025 = 0.395, which leaves 0.035 above the tyre.
    AddFender(body, kBackAxle, kRadius + 0.06f, {0.46f, 0.05f}, {-70, 40}, kPaint);
    body.Tube({{0.2f, 0.66f, -0.42f}, {0.2f, 1.2f, -0.56f}, {0.12f, 1.42f, -0.6f}, {0, 1.46f, -0.6f}}, 0.03f, kChrome)
        .MirrorX();
    body.Box({0.24f, 0.07f, 0.06f}, kDanger, 0.02f).At(0, 0.72f, -1.06f).Glow(0.7f);
    // Both pipes leave the engine at the same point and part at their second one. They are on the
    // right side alone, so neither is mirrored. The flared end starts at z = -0.89, just inside
    // the tube's end at -0.9.
    for (const float height : {0.3f, 0.44f}) {
        body.Tube({{0.14f, 0.5f, 0.2f}, {0.26f, height, 0.0f}, {0.3f, height, -0.9f}}, 0.04f, kChrome);
        body.Cone(0.045f, 0.075f, 0.18f, kChrome, 8).Along(-kForward).At(0.3f, height, -0.98f);
    }
    body.Rod({-0.42f, 0.42f, 0.36f}, {0.42f, 0.42f, 0.36f}, 0.035f, kChrome);
    body.Box({0.14f, 0.04f, 0.24f}, kRubber, 0.015f).At(0.34f, 0.45f, 0.36f).MirrorX();

    Model& fork = bike.steering;
    // From the axle to the neck the leg rises 0.78 and comes back 0.78, a rake of 45 degrees.
    fork.Rod(kFrontAxle + kRight * 0.11f, kNeck + Vec3(0.1f, 0.1f, 0), 0.04f, kChrome).MirrorX();
    fork.Box({0.32f, 0.07f, 0.14f}, kChrome).At(kNeck + kUp * 0.09f);
    AddHeadlamp(fork, kNeck + Vec3(0, -0.04f, 0.2f), 0.12f, kChrome);
    // The first point is at x = 0, so the two halves of the bar meet in the middle.
    AddHandlebar(fork, {kNeck + kUp * 0.12f, {0.14f, 1.18f, 0.6f}, {0.22f, 1.38f, 0.5f}, kLayout.rightGrip}, kChrome);
    return bike;
}

VehicleDesign GoldenBike()
{
    constexpr BikeLayout kLayout{.wheelRadius = 0.36f,
                                 .frontAxle = 0.98f,
                                 .backAxle = -0.66f,
                                 .tyreWidths = {1.3f, 1.6f},
                                 .rightGrip = {0.35f, 1.08f, 0.46f}};
    constexpr Vec3 kFrontAxle = kLayout.FrontAxle();
    VehicleDesign bike = Bike(kLayout, RingWheel(kLayout.wheelRadius), RidePose::Crouched);
    // The face of the glowing nozzle below: its middle is at z = -0.98 and half its length is
    // 0.06.
    bike.exhaust = {0, 0.64f, -1.04f};
    bike.lean = 28;
    bike.motorPitch = {1.3f, 2.4f};

    Model& body = bike.body;
    // A side view, with the distance ahead first and the height second. Its depth of 0.44 becomes
    // the width, so the sides are at x = 0.22, which the parts laid on them have to reach past.
    const Outline shell{{-1.0f, 0.74f}, {-0.4f, 0.46f}, {0.3f, 0.34f}, {0.62f, 0.5f},  {0.78f, 0.82f},
                        {0.6f, 0.96f},  {0.3f, 0.86f},  {0.0f, 0.72f}, {-0.4f, 0.72f}, {-0.9f, 0.9f}};
    body.Extrude(shell, 0.44f, kGold, 0.08f).Yaw(-90).Gradient(kLegendary, kGold);
    body.Block({0.46f, 0.05f, 0.9f}, kCard).At(0, 0.56f, -0.05f).Pitch(-9);
    body.Box({0.3f, 0.08f, 0.44f}, kCard, 0.035f).At(0, 0.72f, -0.2f);
    body.Sphere(0.08f, kGlass, 8).At(0, 0.84f, 0.78f).Faceted().Glow(0.8f);
    // Turned to face sideways and 0.02 thick, the star covers x from 0.215 to 0.235: sunk 0.005
    // into the shell and 0.015 proud of it.
    body.Extrude(StarOutline(0.1f, 0.05f), 0.02f, kCard).Yaw(90).At(0.225f, 0.64f, 0.32f).Glow(0.4f).MirrorX();
    body.Box({0.3f, 0.2f, 0.4f}, kInk, 0.05f).At(0, 0.36f, 0.08f);
    AddWings(body, {0.16f, 0.78f, -0.62f}, kGold);
    body.Beam({0.1f, 0.52f, -0.1f}, kLayout.BackAxle() + Vec3(0.13f, 0.22f, 0), 0.08f, kInk).MirrorX();
    body.Cylinder(0.07f, 0.12f, kLamplight, 10).Pitch(90).At(0, 0.64f, -0.98f).Glow();
    AddCrown(body, {0, 1.0f, 0.66f});
    body.Rod({-0.4f, 0.38f, 0.04f}, {0.4f, 0.38f, 0.04f}, 0.035f, kLegendary);

    Model& fork = bike.steering;
    // The legs stop 0.22 above the axle, beside the wheel, since `RingWheel` has no hub for them
    // to hold.
    fork.Beam(kFrontAxle + Vec3(0.14f, 0.22f, 0), {0.13f, 1.0f, 0.62f}, 0.07f, kLegendary).MirrorX();
    AddFender(fork, kFrontAxle, kLayout.wheelRadius + 0.05f, {0.26f, 0.05f}, {-20, 50}, kGold);
    AddHandlebar(fork, {{0, 1.0f, 0.62f}, {0.18f, 1.04f, 0.56f}, kLayout.rightGrip}, kLegendary);
    return bike;
}

}  // namespace Quillo::Content::Rides
