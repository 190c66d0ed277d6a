#pragma once

#include "content/characters/vehicle.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"

/// Pieces that the vehicle skins share. A vehicle is modelled round its rider, on the ground and facing +z; its wheels
/// are modelled round their own origin with the axle along x.
namespace Quillo::Content::Rides {

inline constexpr Color kChrome = Color::Hex(0xE6ECF7);

/// Where a bike's wheels and grips stand. Its wheels are alike, one steered ahead and one behind.
struct BikeLayout {
    float wheelRadius = 0.34f;
    float frontAxle = 0.9f;  ///< Along z.
    float backAxle = -0.6f;
    Vec2 tyreWidths{1.2f, 1.6f};  ///< Of the front tyre and the back one, as VehicleDesign::Wheel has it.
    Vec3 rightGrip;
    Vec3 steeringPivot{0, 0.95f, 0.62f};

    constexpr Vec3 FrontAxle() const { return {0, wheelRadius, frontAxle}; }
    constexpr Vec3 BackAxle() const { return {0, wheelRadius, backAxle}; }
};

/// A bike of that layout with nothing built on it yet, and the rest of its design at the defaults.
VehicleDesign Bike(const BikeLayout& layout, Model wheel, RidePose pose);

/// A tyre of that outer radius, turned to roll about x.
Part AddTyre(Model& wheel, float radius, float thickness, Color color = Palette::kRubber);

/// A band that follows a wheel from one angle to another, `size` wide and thick. 0 is the top and positive is ahead.
Part AddFender(Model& model, Vec3 axle, float radius, Vec2 size, Vec2 degrees, Color color);

/// A lamp that looks ahead from `center`, in a chrome rim.
void AddHeadlamp(Model& model, Vec3 center, float radius, Color shell);

/// A round bar bent through the points, with a grip on its last one and its mirror image. Grips point outwards.
void AddHandlebar(Model& model, const std::vector<Vec3>& rightHalf, Color color);

}  // namespace Quillo::Content::Rides
