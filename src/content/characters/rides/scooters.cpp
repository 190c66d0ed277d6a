// Step-through rides for the upright pose: the rider sits tall with his boots together on a floorboard.

#include "content/characters/rides/vehicle_parts.h"
#include "content/characters/rides/vehicle_skins.h"

namespace Quillo::Content::Rides {
namespace {

using namespace Palette;

constexpr Color kSeat = Color::Hex(0x6B3F2E);
// Both rides give this point and the pivot to their design, and `AddFront` ends the handlebar
// here, so the drawn grips and the design agree. The bar's inner points and the mirror stalks are
// literals and don't follow.
constexpr Vec3 kRightGrip{0.3f, 1.22f, 0.44f};
constexpr Vec3 kSteeringPivot{0, 0.9f, 0.62f};
constexpr float kFloor = 0.3f;  ///< The top of the floorboard.

// The radius of 0.25 is fixed here, and both rides repeat it as `wheelRadius` and as the height of
// their axles. All of these have to change together, or the wheels float or sink.
Model SmallWheel(Color hub)
{
    Model wheel;
    AddTyre(wheel, 0.25f, 0.09f);
    // The hub's edge, at 0.16, meets the circle through the middle of the tyre's tube, so no gap
    // shows between them.
    wheel.Cylinder(0.16f, 0.14f, hub, 12).Roll(90);
    wheel.Cylinder(0.07f, 0.2f, kChrome, 8).Roll(90);
    // The bar lies along the axle, so the ring turns it on the spot. The copies merge into a
    // many-cornered nut, 0.01 proud of the chrome cap on both sides.
    wheel.Block({0.22f, 0.03f, 0.03f}, kChrome).Ring(3, kRight);
    return wheel;
}

/// The apron that shields the legs, the column, the handlebar with its lamp and mirrors, and the front mudguard.
void AddFront(VehicleDesign& ride, Vec3 frontAxle, Color paint, Color trim)
{
    Model& body = ride.body;
    // Half the thickness is taken off, so that the top comes out at `kFloor`. The mat above sinks
    // slightly into it and so leaves no seam.
    body.Box({0.46f, 0.1f, 0.6f}, kIron, 0.04f).At(0, kFloor - 0.05f, 0.28f);
    body.Box({0.5f, 0.025f, 0.56f}, kRubber, kNoBevel).At(0, kFloor + 0.005f, 0.28f);
    // A side view again, turned by the yaw so that its first number points ahead. Its foot is 0.08
    // below the floor, at 0.22, and its top at 0.22 + 0.76 = 0.98, where the trim at 0.96 covers
    // the edge.
    body.Extrude({{-0.1f, 0}, {0.1f, 0}, {0.06f, 0.72f}, {-0.1f, 0.76f}}, 0.54f, paint, 0.05f)
        .Yaw(-90)
        .At(0, kFloor - 0.08f, 0.56f);
    body.Box({0.56f, 0.06f, 0.08f}, trim, 0.03f).At(0, kFloor + 0.66f, 0.51f);

    Model& steering = ride.steering;
    steering.Rod(frontAxle, kSteeringPivot + kUp * 0.26f, 0.05f, kIron);
    // The underside is at 0.31 - 0.035 = 0.275, which leaves 0.025 above the tyre.
    AddFender(steering, frontAxle, 0.31f, {0.26f, 0.07f}, {-30, 60}, paint);
    steering.Box({0.3f, 0.16f, 0.18f}, paint, 0.06f).At(0, 1.16f, 0.6f);
    AddHeadlamp(steering, {0, 1.17f, 0.7f}, 0.1f, paint);
    AddHandlebar(steering, {{0, 1.16f, 0.6f}, {0.18f, 1.19f, 0.55f}, kRightGrip}, kChrome);
    // A point on the handlebar, just outside its bend at x = 0.18. If the bar is reshaped, this
    // has to follow, or the stalks come loose.
    constexpr Vec3 kStalkFoot{0.2f, 1.2f, 0.53f};
    constexpr Vec3 kMirror{0.4f, 1.5f, 0.5f};
    steering.Rod(kStalkFoot, kMirror, 0.02f, kChrome, 5).MirrorX();
    steering.Cylinder(0.1f, 0.04f, kChrome, 14).Pitch(90).Roll(-20).At(kMirror).MirrorX();
    // The glass shares the shell's centre and turn but is 0.005 thicker, so it shows on both
    // faces. Being 0.018 smaller in radius, it leaves a chrome rim.
    steering.Cylinder(0.082f, 0.045f, kGlass, 14, kNoBevel).Pitch(90).Roll(-20).At(kMirror).Glow(0.4f).MirrorX();
}

/// The swelling cowl behind the rider's legs, with the saddle on it.
void AddCowl(Model& body, float width, Color paint, Color trim)
{
    // The cut is tested on heights above the ground, not from the ellipsoid's centre. The shape
    // would reach down to 0.46 - 0.26 = 0.2, and losing what is below 0.22 gives it a flat bottom.
    body.Ellipsoid({width / 2, 0.26f, 0.55f}, paint, 14).At(0, 0.46f, -0.42f).Cut([](Vec3 p) { return p.y < 0.22f; });
    // Placed from the width, so the ribs sit half sunk in the cowl's side: at x = 0.3 for a width
    // of 0.62 and at 0.24 for 0.5.
    body.Block({0.03f, 0.03f, 0.22f}, trim).At(width / 2 - 0.01f, 0.4f, -0.5f).Repeat(3, {0, 0.07f, 0}).MirrorX();
    body.Box({width * 0.7f, 0.18f, 0.5f}, paint, 0.06f).At(0, 0.38f, -0.05f);
    body.Box({0.36f, 0.12f, 0.64f}, kSeat, 0.06f).At(0, 0.7f, -0.3f);
    // A piping round the saddle's lower edge at 0.64. It is 0.01 wider on both sides, so it shows
    // beneath the seat.
    body.Box({0.38f, 0.04f, 0.66f}, trim, 0.02f).At(0, 0.635f, -0.3f);
    body.Box({0.22f, 0.09f, 0.06f}, kDanger, 0.02f).At(0, 0.56f, -0.94f).Glow(0.7f);
}

}  // namespace

VehicleDesign Scooter()
{
    constexpr Color kPaint = Color::Hex(0xFF5FA2);
    constexpr Color kTrim = Color::Hex(0x7FE3D6);
    constexpr Vec3 kFrontAxle{0, 0.25f, 0.95f};
    VehicleDesign scooter{.steeringPivot = kSteeringPivot,
                          .rightGrip = kRightGrip,
                          .wheel = SmallWheel(kTrim),
                          .wheelRadius = 0.25f,
                          .wheels = {{kFrontAxle, true, 1.3f}, {{0, 0.25f, -0.6f}, false, 1.4f}},
                          .exhaust = {0.22f, 0.3f, -0.8f},
                          .pose = RidePose::Upright,
                          .lean = 18,
                          .motorPitch = {1.1f, 1.9f}};
    AddFront(scooter, kFrontAxle, kPaint, kTrim);
    AddCowl(scooter.body, 0.62f, kPaint, kTrim);
    scooter.body.Cone(0.05f, 0.07f, 0.34f, kChrome, 8).Along({0, 0.2f, -1}).At(0.22f, 0.26f, -0.66f);
    // The last point is at x = 0, so the rail and its mirror image join into one hoop behind the
    // saddle.
    scooter.body
        .Tube({{0.14f, 0.68f, -0.6f}, {0.15f, 0.8f, -0.66f}, {0.15f, 0.8f, -0.9f}, {0, 0.8f, -0.96f}}, 0.022f, kChrome)
        .MirrorX();
    return scooter;
}

VehicleDesign Trike()
{
    constexpr Color kPaint = Color::Hex(0xFFC933);
    constexpr Color kTrim = kInk;
    constexpr Vec3 kFrontAxle{0, 0.25f, 0.95f};
    // Measured from the middle to one wheel, so the back wheels stand 1.12 apart.
    constexpr float kTrack = 0.56f;
    constexpr Vec3 kBackAxle{kTrack, 0.25f, -0.68f};
    VehicleDesign trike{
        .steeringPivot = kSteeringPivot,
        .rightGrip = kRightGrip,
        .wheel = SmallWheel(kInk),
        .wheelRadius = 0.25f,
        .wheels = {{kFrontAxle, true, 1.3f}, {kBackAxle, false, 1.6f}, {kBackAxle * Vec3(-1, 1, 1), false, 1.6f}},
        .exhaust = {0.2f, 0.3f, -1.22f},
        .pose = RidePose::Upright,
        .lean = 6,
        .steeringAngle = 20,
        .motorPitch = {0.7f, 1.3f}};
    AddFront(trike, kFrontAxle, kPaint, kTrim);
    AddCowl(trike.body, 0.5f, kPaint, kTrim);

    Model& body = trike.body;
    body.Rod(kBackAxle, kBackAxle * Vec3(-1, 1, 1), 0.05f, kIron);
    // `AddFender` returns its part, so the left wheel's guard comes from mirroring the right one.
    AddFender(body, kBackAxle, 0.32f, {0.26f, 0.07f}, {-70, 60}, kPaint).MirrorX();
    // The cargo is stacked by its feet: the box stands at 0.4 and is 0.4 high, the lid stands at
    // 0.8 and is 0.08 high, and the crate stands on it at 0.88. A change in one height moves the
    // feet of all that is above.
    body.Box({0.76f, 0.4f, 0.56f}, kPaint, 0.07f).On(0, 0.4f, -0.92f);
    body.Box({0.8f, 0.08f, 0.6f}, kTrim, 0.03f).On(0, 0.8f, -0.92f);
    body.Box({0.3f, 0.24f, 0.3f}, kWood, 0.03f).Yaw(12).On(-0.16f, 0.88f, -0.95f);
    // The bands share the crate's turn of 12 degrees and its centre, and are 0.01 larger, so they
    // stand out evenly on all four sides.
    body.Block({0.31f, 0.04f, 0.31f}, kDarkWood).Yaw(12).At(-0.16f, 0.96f, -0.95f).Repeat(2, {0, 0.1f, 0});
    // The box's back face is at -0.92 - 0.28 = -1.2. The slats straddle it and stand out 0.025.
    body.Block({0.7f, 0.08f, 0.04f}, kInk).At(0, 0.6f, -1.205f).Repeat(2, {0, 0.12f, 0});
    body.Box({0.12f, 0.1f, 0.05f}, kDanger, 0.02f).At(0.34f, 0.5f, -1.2f).Glow(0.7f).MirrorX();
    return trike;
}

}  // namespace Quillo::Content::Rides
