/*
 * Models the street bike in code and lists it by name beside the rides modelled elsewhere. The
 * bike's axles are named once and used for its wheels, swing arm, fork and mudguard, so these move
 * together when an axle does. The list holds functions, so asking for it models nothing.
 */
#include "content/characters/vehicle_models.h"

#include "content/characters/rides/vehicle_skins.h"
#include "content/kit/palette.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kChrome = Color::Hex(0xE6ECF7);

Model SpokedWheel(float radius, Color rim)
{
    constexpr float kTyre = 0.1f;
    Model wheel;
    // The tyre's own thickness is taken off the ring's radius, so the outer edge lies at `radius`:
    // 0.24 + 0.1 for a wheel of 0.34. The roll puts the axle along x.
    wheel.Torus(radius - kTyre, kTyre, kRubber, 14).Roll(90);
    wheel.Cylinder(radius - 1.4f * kTyre, 0.11f, kIron, 12, kNoBevel).Roll(90);
    // Each spoke stands on the centre and ends inside the tyre, 0.2 long for a radius of 0.34; the
    // ring sets five of them 72 degrees apart about the axle.
    wheel.Block({0.15f, radius - 1.4f * kTyre, 0.06f}, rim).On(0, 0, 0).Ring(5, kRight);
    wheel.Cylinder(0.07f, 0.2f, rim, 8, kNoBevel).Roll(90);
    return wheel;
}

/// Follows a wheel from one angle to another; 0 is its top, and positive is ahead.
void AddMudguard(Model& model, Vec3 axle, float radius, float width, Vec2 degrees, Color color)
{
    constexpr int kSegments = 6;
    std::vector<Vec3> arc;
    // Six segments need seven points, hence the <=. From -50 to 55 degrees they lie 17.5 apart.
    // The cast to float matters: as integers, i / kSegments would be 0 up to the last point.
    for (int i = 0; i <= kSegments; ++i)
        arc.push_back(AngleAxis(Lerp(degrees.x, degrees.y, float(i) / kSegments), kRight) * kUp * radius);
    // The tube is 0.1 thick, so dividing the width by 0.1 gives the stretch across: 0.27 becomes
    // 2.7. It is scaled before it is moved to the axle, so the axle's place is not stretched.
    model.Tube(arc, 0.05f, color, 8).Scale(width / 0.1f, 1, 1).At(axle);
}

VehicleDesign StreetBike()
{
    constexpr Color kPaint = Color::Hex(0x1FC8C0);
    // Both axles are as high as the wheel's radius, 0.34, so the tyres just reach the ground;
    // change them together.
    constexpr Vec3 kFrontAxle{0, 0.34f, 0.9f};
    constexpr Vec3 kBackAxle{0, 0.34f, -0.6f};
    VehicleDesign bike{.steeringPivot = {0, 0.9f, 0.62f},
                       .rightGrip = {0.35f, 1.08f, 0.46f},
                       .wheel = SpokedWheel(0.34f, kChrome),
                       .wheelRadius = 0.34f,
                       .wheels = {{kFrontAxle, true, 1.1f}, {kBackAxle, false, 1.6f}},
                       .exhaust = {0.3f, 0.5f, -0.95f},
                       .pose = RidePose::Crouched};

    Model& body = bike.body;
    body.Ellipsoid({0.23f, 0.17f, 0.33f}, kPaint, 12).Pitch(-12).At(0, 0.8f, 0.29f);
    // Narrower than the painted shape but slightly larger in height and length, so it shows as a
    // dark stripe over the middle. The dark box on the tail does the same.
    body.Ellipsoid({0.08f, 0.177f, 0.335f}, kInk, 12).Pitch(-12).At(0, 0.8f, 0.29f);
    body.Box({0.36f, 0.13f, 0.6f}, kInk, 0.05f).At(0, 0.68f, -0.2f);
    body.Box({0.4f, 0.2f, 0.5f}, kPaint, 0.07f).Pitch(14).At(0, 0.8f, -0.66f);
    body.Box({0.12f, 0.21f, 0.44f}, kInk).Pitch(14).At(0, 0.805f, -0.66f);
    body.Box({0.26f, 0.1f, 0.08f}, kDanger).At(0, 0.84f, -0.92f).Glow(0.7f);
    body.Box({0.32f, 0.38f, 0.62f}, kIron, 0.06f).At(0, 0.43f, 0.12f);
    // Three plates, at heights 0.46, 0.525 and 0.59.
    body.Box({0.42f, 0.035f, 0.26f}, kChrome, kNoBevel).At(0, 0.46f, 0.27f).Repeat(3, {0, 0.065f, 0});
    body.Cylinder(0.12f, 0.4f, kChrome).Roll(90).At(0, 0.37f, -0.03f);
    body.Beam({0.18f, 0.38f, -0.1f}, kBackAxle + kRight * 0.19f, 0.07f, kIron).MirrorX();
    body.Tube({{0.15f, 0.46f, 0.42f}, {0.23f, 0.27f, 0.36f}, {0.26f, 0.25f, -0.25f}, {0.29f, 0.36f, -0.5f}}, 0.04f,
              kChrome)
        .MirrorX();
    body.Cone(0.06f, 0.095f, 0.48f, kChrome, 8).Along({0, 0.33f, -1}).At(0.3f, 0.42f, -0.68f).MirrorX();
    body.Rod({-0.38f, 0.33f, 0.06f}, {0.38f, 0.33f, 0.06f}, 0.035f, kRubber);

    // Modelled where it stands on the bike, not about the pivot: AddSteering takes the pivot's
    // position off again.
    Model& fork = bike.steering;
    fork.Rod(kFrontAxle + kRight * 0.15f, {0.15f, 1, 0.6f}, 0.042f, kChrome).MirrorX();
    fork.Box({0.4f, 0.07f, 0.13f}, kIron).At(0, 0.97f, 0.61f);
    // The bar's path ends at rightGrip, so it meets the point the right hand is given; the
    // mirrored half serves the left.
    fork.Tube({{0, 1.02f, 0.6f}, {0.16f, 1.04f, 0.6f}, {0.26f, 1.08f, 0.5f}, bike.rightGrip}, 0.032f, kChrome)
        .MirrorX();
    fork.Capsule({0.3f, 1.08f, 0.48f}, {0.46f, 1.08f, 0.43f}, 0.045f, kRubber, 6).MirrorX();
    fork.Dome({0.17f, 0.22f, 0.17f}, kPaint, 12).Pitch(-90).At(0, 0.92f, 0.87f);
    fork.Torus(0.15f, 0.028f, kChrome, 12, 4).Pitch(90).At(0, 0.92f, 0.87f);
    // The glowing lens faces ahead, at radius 0.145 just inside the chrome ring of 0.15, with the
    // painted shell closing it from behind.
    fork.Dome({0.145f, 0.07f, 0.145f}, kLamplight, 12).Pitch(90).At(0, 0.92f, 0.87f).Glow();
    // Belongs to the fork, so it turns with the front wheel it covers.
    AddMudguard(fork, kFrontAxle, 0.39f, 0.27f, {-50, 55}, kPaint);
    return bike;
}

}  // namespace

// A new dictionary on each call. The names are looked up from data, so renaming one here means
// renaming it there.
Dictionary<std::string, VehicleMaker> VehicleModels()
{
    return {
        {"street_bike", StreetBike},        {"scooter", Rides::Scooter},      {"trike", Rides::Trike},
        {"dirt_bike", Rides::DirtBike},     {"sport_bike", Rides::SportBike}, {"chopper", Rides::Chopper},
        {"golden_bike", Rides::GoldenBike},
    };
}

}  // namespace Quillo::Content
