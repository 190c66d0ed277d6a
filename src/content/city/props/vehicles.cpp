// Parked cars, which lie along z, and the boats that are moored beside a tile.

#include "content/city/cars.h"
#include "content/city/prop.h"
#include "content/scenery/outdoors.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// The kind is a template argument so that each car becomes a plain function of a Prop, the form
// the table below holds. Limousines are always kCard, and the other kinds mix the prop's accent
// with 22% of kSteel.
template <CarKind Kind>
void Parked(Prop& prop)
{
    // A little paler than a car that can be robbed.
    prop.Add(CarModel(Kind, Kind == CarKind::Limousine ? kCard : Lerp(prop.Accent(), kSteel, 0.22f)));
    // Taken from the same kind as the model, so the obstacle fits each car.
    prop.Solid(CarSize(Kind));
}

// Nine points of a hull seen from above, with a flat stern at -y and a pointed bow at +y. The size
// is the full width and length: {1.8, 3.8} puts the bow at (0, 1.9) and the widest points at x
// -0.9 and 0.9.
Outline HullOutline(Vec2 size)
{
    const Vec2 half = size * 0.5f;
    return {{-half.x * 0.8f, -half.y},        {half.x * 0.8f, -half.y},         {half.x, -half.y * 0.4f},
            {half.x * 0.9f, half.y * 0.35f},  {half.x * 0.5f, half.y * 0.78f},  {0, half.y},
            {-half.x * 0.5f, half.y * 0.78f}, {-half.x * 0.9f, half.y * 0.35f}, {-half.x, -half.y * 0.4f}};
}

/// Its deck is 0.7 above the water.
void AddHull(Model& boat, Vec2 size, Color paint)
{
    // A rim of foam just above the water, larger than the hull all round.
    boat.Polygon(HullOutline(size + Vec2(0.25f, 0.4f)), kFoam).At(0, 0.1f, 0).Glow(0.5f);
    // The base is drawn at 0.86 of the size and the taper widens it by 1.16, so the top comes out
    // at nearly full size. It starts 0.2 below the water to hide its open bottom.
    boat.Prism(HullOutline(size * 0.86f), 0.8f, paint).Taper(1.16f, 1.16f).On(0, -0.2f, 0).NoBottom();
    boat.Prism(HullOutline(size + Vec2(0.1f)), 0.1f, kCard).On(0, 0.6f, 0);
    // Slightly above the rail's top at 0.7 and smaller than it, so the rail shows as a border. The
    // size must exceed 0.25 by 0.4, or the outline would turn inside out.
    boat.Polygon(HullOutline(size - Vec2(0.25f, 0.4f)), kWood).At(0, 0.705f, -0.04f);
}

void Tugboat(Prop& prop)
{
    AddHull(prop, {1.8f, 3.8f}, prop.Accent());
    prop.Box({1.1f, 0.9f, 1.2f}, kCard).On(0, 0.7f, 0.2f);
    // A little wider than the cabin and reaching past its front, so the glass shows on those
    // sides.
    prop.Block({1.13f, 0.3f, 1}, kGlass).On(0, 1.15f, 0.32f);
    prop.Box({1.3f, 0.12f, 1.4f}, prop.Accent(), 0.04f).On(0, 1.6f, 0.2f);
    prop.Cylinder(0.24f, 1.3f, kGold, 8, kNoBevel).On(0, 0.7f, -0.75f);
    prop.Cylinder(0.26f, 0.2f, kRubber, 8, kNoBevel).On(0, 1.85f, -0.75f);
    prop.Torus(0.2f, 0.08f, kRubber, 8, 4).Roll(90).At(0.92f, 0.42f, -0.8f).Repeat(2, {0, 0, 1}).MirrorX();
    // Boats are modelled with the water at height 0. This move comes last so that it takes in
    // every part.
    prop.Whole().Move(kUp * kWaterLevel);
}

// Decks are stacked by adding heights: 0.7, 1.2, 1.34 and 1.74 are each the top of the layer
// below. Changing one thickness shifts everything above it.
void Yacht(Prop& prop)
{
    AddHull(prop, {2.1f, 5.8f}, kWhite);
    prop.Prism(HullOutline({1.5f, 3}), 0.5f, kPolice.Shaded(0.6f)).Taper(0.92f, 0.88f).On(0, 0.7f, 0.1f);
    prop.Prism(HullOutline({1.65f, 3.2f}), 0.14f, kWhite, 0.04f).On(0, 1.2f, -0.15f);
    prop.Prism(HullOutline({1.1f, 1.6f}), 0.4f, kGlass).Taper(0.9f, 0.8f).On(0, 1.34f, -0.2f);
    prop.Box({1.25f, 0.1f, 1.4f}, prop.Accent(), 0.04f).On(0, 1.74f, -0.45f);
    prop.Box({0.5f, 0.14f, 0.8f}, prop.Accent(1), 0.04f).On(0.35f, 0.7f, -2.15f).MirrorX();
    prop.Whole().Move(kUp * kWaterLevel);
}

void Sailboat(Prop& prop)
{
    AddHull(prop, {1.4f, 3.4f}, prop.Accent());
    prop.Beam({0, 0.7f, 0.3f}, {0, 3.9f, 0.3f}, 0.09f, kDarkWood);
    // A triangle whose upright edge stands by the mast. The turn of -75 degrees swings its foot
    // back towards the stern, while the smaller sail below points to the bow.
    prop.Extrude({{0, 0}, {-1.7f, 0}, {0, 2.7f}}, 0.04f, kCard).Yaw(-75).At(0, 1.1f, 0.25f);
    prop.Extrude({{0, 0}, {1.2f, 0}, {0, 2.3f}}, 0.04f, prop.Accent(1)).Yaw(-80).At(0, 1, 0.4f);
    prop.Whole().Move(kUp * kWaterLevel);
}

void Buoy(Prop& prop)
{
    prop.Disc(0.6f, kFoam, 10).At(0, 0.1f, 0).Glow(0.5f);
    prop.Cylinder(0.42f, 0.35f, kDanger, 8).On(0, 0, 0);
    prop.Cone(0.28f, 0.12f, 0.7f, kCard, 8).On(0, 0.35f, 0);
    prop.Sphere(0.17f, kDanger, 6).At(0, 1.12f, 0).Glow(0.5f);
    // Rolled before it is raised, so the buoy tilts about the point where it meets the water.
    prop.Whole().Roll(7).Move(kUp * kWaterLevel);
}

// Cars bring an obstacle, but the boats and the buoy have none, since they lie on the water beside
// the tile.
constexpr PropKind kKinds[] = {{"Car", Parked<CarKind::Saloon>},
                               {"Taxi", Parked<CarKind::Taxi>},
                               {"PoliceCar", Parked<CarKind::Police>},
                               {"Convertible", Parked<CarKind::Convertible>},
                               {"Limousine", Parked<CarKind::Limousine>},
                               {"Pickup", Parked<CarKind::Pickup>},
                               {"Van", Parked<CarKind::Van>},
                               {"Tugboat", Tugboat},
                               {"Yacht", Yacht},
                               {"Sailboat", Sailboat},
                               {"Buoy", Buoy}};

}  // namespace

std::span<const PropKind> Vehicles() { return kKinds; }

}  // namespace Quillo::Content
