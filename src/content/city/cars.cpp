/*
 * Assembles the city's cars from simple solids, either whole or as the pieces a damaged car needs.
 * CarBody lays a common hull, then adds a cabin or an open top and any livery or load for the
 * kind; CarModel puts four wheels under it. CarSize gives the length from which both the hull and
 * the wheel places are worked out. The door is measured from the same sill, waist and side as the
 * hull, so that it fits.
 */
#include "content/city/cars.h"

#include "content/kit/palette.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// The hull reaches from the sill up to the waist. Cabins, seats and the door are set from these
// heights and follow when they change.
constexpr float kSill = 0.24f;
constexpr float kWaist = 0.86f;
constexpr float kSide = kCarWidth / 2;
constexpr Color kWindows = Color::Hex(0x4C7FBF);
constexpr Color kChrome = Color::Hex(0xE3E9F2);
constexpr Color kSeats = Color::Hex(0xF7E6C8);

void AddHull(Model& car, float length, Color paint)
{
    // The outline is drawn from the side, as length and height, and the yaw then turns its length
    // onto z. For a length of 3.3 the ends are at 1.65 and -1.65. The point at 0.6 is fixed, so
    // the length must stay above 1.8 to keep end - 0.3 ahead of it.
    const float end = length / 2;
    car.Extrude({{-end, kSill},
                 {end, kSill},
                 {end, kWaist - 0.14f},
                 {end - 0.3f, kWaist - 0.02f},
                 {0.6f, kWaist},
                 {0.12f - end, kWaist},
                 {-end, kWaist - 0.12f}},
                kCarWidth, paint, 0.09f)
        .Yaw(-90)
        .NoBottom()
        .ShadeFoot(0.22f, 0.6f);
    car.Box({kCarWidth + 0.04f, 0.17f, 0.22f}, kChrome, 0.05f).At(0, 0.32f, end - 0.02f).NoBottom().MirrorZ();
    car.Block({0.32f, 0.18f, 0.1f}, kLamplight).At(0.52f, 0.6f, end - 0.02f).Glow(0.7f).MirrorX();
    car.Block({0.34f, 0.15f, 0.1f}, kDanger).At(0.52f, 0.62f, 0.02f - end).Glow(0.5f).MirrorX();
    // Set 0.01 outside the hull's end so that the two surfaces do not coincide. The half turn
    // makes this one face forward; the rear plate needs none.
    car.Panel({0.56f, 0.18f}, kRubber).Yaw(180).At(0, 0.57f, end + 0.01f);
    car.Panel({0.4f, 0.16f}, kCard).At(0, 0.56f, -end - 0.01f);
    car.Block({0.06f, 0.05f, 0.2f}, kChrome).At(kSide, 0.7f, -0.2f).MirrorX();
    car.Block({0.18f, 0.12f, 0.08f}, paint).At(kSide + 0.03f, kWaist + 0.08f, 0.55f).MirrorX();
}

/// Between those two places along the car.
void AddCabin(Model& car, float back, float front, Color paint)
{
    constexpr float kHeight = 0.48f;
    constexpr float kRake = 0.28f;
    const float length = front - back;
    const float middle = (front + back) / 2;
    // The glass narrows upwards by kRake at both ends. From -1.1 to 0.72 it is 1.82 long at the
    // foot and 1.26 at the top, a taper of about 0.69. A cabin has to be longer than 0.56, twice
    // the rake, or no top would be left.
    car.Block({1.4f, kHeight, length}, kWindows)
        .Taper(0.86f, 1 - 2 * kRake / length)
        .On(0, kWaist, middle)
        .NoBottom()
        .Gradient(kWindows, kGlass)
        .Glow(0.3f);
    // The roof is 0.14 longer than the top of the glass, so it overhangs by 0.07 at each end.
    car.Box({1.32f, 0.11f, length - 2 * kRake + 0.14f}, paint, 0.045f)
        .At(0, kWaist + kHeight + 0.02f, middle)
        .NoBottom();
    // The posts follow the glass: the back one leans forward by the rake, the middle one stands
    // upright and the front one leans back.
    for (const auto& [foot, rake] : {std::pair(back, kRake), {middle, 0.0f}, {front, -kRake}})
        car.Beam({0.68f, kWaist - 0.02f, foot}, {0.59f, kWaist + kHeight, foot + rake}, 0.1f, paint).MirrorX();
}

void AddOpenTop(Model& car)
{
    // The hull is closed on top, so the interior is a dark sheet laid 0.005 above it, and the
    // seats are sunk partly into the hull.
    car.Quad({1.26f, 1.6f}, kDarkWood).At(0, kWaist + 0.005f, -0.25f);
    car.Box({0.5f, 0.3f, 0.2f}, kSeats, 0.06f).At(0.32f, kWaist + 0.1f, -0.2f).MirrorX();
    car.Box({1.2f, 0.24f, 0.24f}, kSeats, 0.06f).At(0, kWaist + 0.08f, -0.95f);
    car.Quad({0.46f, 0.4f}, kSeats).At(0.32f, kWaist + 0.01f, 0.08f).MirrorX();
    car.Block({1.3f, 0.42f, 0.05f}, kGlass).Pitch(-28).At(0, kWaist + 0.17f, 0.55f).Glow(0.3f);
    car.Block({1.36f, 0.06f, 0.08f}, kChrome).At(0, kWaist + 0.37f, 0.45f);
}

void AddTaxiLivery(Model& car)
{
    car.Box({0.6f, 0.2f, 0.26f}, kCard, 0.05f).On(0, 1.4f, -0.2f).Glow(0.5f);
    // Two rows make a chequer: the second is 0.09 higher and shifted by 0.12, half the 0.24 step
    // and exactly one square's width.
    for (const float row : {0.0f, 1.0f})
        car.Panel({0.12f, 0.09f}, kInk)
            .Yaw(-90)
            .At(kSide + 0.005f, 0.52f + row * 0.09f, row * 0.12f - 0.55f)
            .Repeat(5, {0, 0, 0.24f})
            .MirrorX();
}

void AddPoliceLivery(Model& car)
{
    car.Block({0.42f, 0.16f, 0.24f}, kDanger).On(-0.23f, 1.4f, -0.2f).Glow(0.8f);
    car.Block({0.42f, 0.16f, 0.24f}, kPolice).On(0.23f, 1.4f, -0.2f).Glow(0.8f);
    car.Panel({1.1f, 0.42f}, kCard).Yaw(-90).At(kSide + 0.005f, 0.55f, 0).MirrorX();
    // Lies 0.005 further out than the white panel, so the star shows in front of it.
    car.Polygon(StarOutline(0.17f, 0.08f), kGold).Turn(-90, -90, 0).At(kSide + 0.01f, 0.55f, 0).MirrorX();
}

}  // namespace

Vec3 CarSize(CarKind kind)
{
    return {kCarWidth, kind == CarKind::Van ? 1.9f : 1.4f, kind == CarKind::Limousine ? 4.6f : 3.3f};
}

Model CarBody(CarKind kind, Color paint)
{
    // Settled before the hull is made, so that hull, mirrors and cabin agree. For a taxi or police
    // car the caller's paint is ignored.
    paint = kind == CarKind::Taxi ? kGold : kind == CarKind::Police ? kPolice.Shaded(0.75f) : paint;
    Model car;
    AddHull(car, CarSize(kind).z, paint);
    switch (kind) {
    case CarKind::Saloon: AddCabin(car, -1.1f, 0.72f, paint); break;
    case CarKind::Taxi:
        AddCabin(car, -1.1f, 0.72f, paint);
        AddTaxiLivery(car);
        break;
    case CarKind::Police:
        AddCabin(car, -1.1f, 0.72f, kCard);
        AddPoliceLivery(car);
        break;
    case CarKind::Convertible: AddOpenTop(car); break;
    // The cabin ends are set by hand for each kind and must lie within half the car's length: 2.3
    // here, 1.65 for the others.
    case CarKind::Limousine: AddCabin(car, -1.7f, 1.25f, paint); break;
    case CarKind::Pickup:
        AddCabin(car, -0.4f, 0.85f, paint);
        // The bed runs from z -1.48 to -0.48, just behind the cabin, which begins at -0.4.
        car.Quad({1.25f, 1}, kIron).At(0, kWaist + 0.005f, -0.98f);
        car.Box({0.55f, 0.4f, 0.55f}, kWood, 0.04f).Yaw(15).On(0.2f, kWaist - 0.05f, -1);
        break;
    case CarKind::Van:
        AddCabin(car, -0.1f, 1.25f, paint);
        // The load box spans z -1.64 to 0.36 and reaches up to 1.92. The door seam at -1.645 and
        // the roof ribs at 1.925 lie 0.005 outside it, so they must move when the box does.
        car.Box({kCarWidth + 0.06f, 1.2f, 2}, kCard, 0.08f).On(0, 0.72f, -0.64f).NoBottom();
        car.Panel({1.8f, 0.3f}, paint).Yaw(-90).At(kSide + 0.035f, 1.25f, -0.64f).MirrorX();
        car.Panel({0.04f, 1}, kSteel).At(0, 1.3f, -1.645f);
        car.Quad({1.3f, 0.06f}, kCardShade).At(0, 1.925f, -1.3f).Repeat(4, {0, 0, 0.44f});
        break;
    }
    return car;
}

Model CarWheel()
{
    Model wheel;
    wheel.Cylinder(kCarWheelRadius, 0.3f, kRubber, 10, kNoBevel).Roll(90);
    // The tyre is 0.3 wide, so the hub cap at 0.155 sits just outside its face; the mirror puts
    // one on the other side, and the wheel fits either side of a car.
    wheel.Disc(0.19f, kChrome, 8).Roll(-90).At(0.155f, 0, 0).MirrorX();
    return wheel;
}

std::array<Vec3, 4> CarWheelPlaces(CarKind kind)
{
    // A little sunk, as under the car's weight.
    const Vec3 wheel{kSide - 0.09f, kCarWheelRadius - 0.04f, CarSize(kind).z / 2 - 0.65f};
    // Mirrored from the front right place by signs alone. A saloon's is (0.71, 0.32, 1), while a
    // limousine's longer body moves z to 1.65.
    return {wheel * Vec3(-1, 1, 1), wheel, wheel * Vec3(-1, 1, -1), wheel * Vec3(1, 1, -1)};
}

Model CarModel(CarKind kind, Color paint)
{
    Model car = CarBody(kind, paint);
    const Model wheel = CarWheel();
    for (const Vec3& place : CarWheelPlaces(kind))
        car.Add(wheel).At(place);
    return car;
}

Model CarDoor(Color paint)
{
    Model door;
    // The panel is 0.58 high. Put at the hinge's height of 0.28, it ends at 0.86, level with the
    // waist.
    door.Box({0.09f, kWaist - kSill - 0.04f, 0.95f}, paint, 0.03f).On(0, 0, -0.475f);
    door.Block({0.04f, 0.38f, 0.7f}, kGlass).Taper(1, 0.75f).On(0, kWaist - kSill - 0.04f, -0.55f).Glow(0.3f);
    door.Block({0.16f, 0.05f, 0.2f}, kChrome).At(0, 0.42f, -0.76f);
    return door;
}

// The hinge lies on the body's side plane, so half of the door's 0.09 thickness stands out and
// hides the hull behind it.
Vec3 CarDoorHinge(float side) { return {side * kSide, kSill + 0.04f, 0.56f}; }

}  // namespace Quillo::Content
