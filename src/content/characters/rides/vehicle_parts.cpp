/*
 * Builds the pieces that several vehicles have in common, so that they fit whatever radius, axle
 * or grip they are given. `Bike` starts a design from a layout, and the other functions add parts
 * to a wheel, body or steering model that the caller owns. Those that return a `Part` let the
 * caller go on to mirror it.
 */
#include "content/characters/rides/vehicle_parts.h"

namespace Quillo::Content::Rides {

using namespace Palette;

VehicleDesign Bike(const BikeLayout& layout, Model wheel, RidePose pose)
{
    return {
        .steeringPivot = layout.steeringPivot,
        .rightGrip = layout.rightGrip,
        .wheel = std::move(wheel),
        .wheelRadius = layout.wheelRadius,
        .wheels = {{layout.FrontAxle(), true, layout.tyreWidths.x}, {layout.BackAxle(), false, layout.tyreWidths.y}},
        .pose = pose};
}

Part AddTyre(Model& wheel, float radius, float thickness, Color color)
{
    // The torus's first number runs to the middle of its tube, so the thickness comes off: 0.34
    // with 0.085 gives 0.255, and the tube reaches 0.34 again.
    return wheel.Torus(radius - thickness, thickness, color, 16, 6).Roll(90);
}

Part AddFender(Model& model, Vec3 axle, float radius, Vec2 size, Vec2 degrees, Color color)
{
    constexpr int kRows = 9;
    const Outline section = RoundedOutline(size, std::min(size.x, size.y) * 0.45f, 2);
    const auto pointAt = [&](int column, int row) {
        // Dividing by `kRows - 1` puts the first and last rows exactly on the two angles. From -30
        // to 60, row 4 of 0 to 8 is at 15.
        const float degree = Lerp(degrees.x, degrees.y, float(row) / (kRows - 1));
        const Vec2& corner = section[size_t(column)];
        const Vec3 out = AngleAxis(degree, kRight) * kUp;
        // The radius runs to the middle of the band, so half its thickness lies nearer the wheel.
        return axle + out * (radius + corner.y) + kRight * corner.x;
    };
    return model.Sheet(int(section.size()), kRows, true, pointAt, color);
}

void AddHeadlamp(Model& model, Vec3 center, float radius, Color shell)
{
    // The shell bulges backwards and the lens ahead from the same centre, and the rim hides their
    // seam.
    model.Dome({radius, radius * 1.2f, radius}, shell, 12).Pitch(-90).At(center);
    model.Torus(radius * 0.88f, radius * 0.17f, kChrome, 12, 4).Pitch(90).At(center);
    model.Dome({radius * 0.84f, radius * 0.4f, radius * 0.84f}, kLamplight, 12).Pitch(90).At(center).Glow();
}

void AddHandlebar(Model& model, const std::vector<Vec3>& rightHalf, Color color)
{
    const Vec3& grip = rightHalf.back();
    // Needs at least two points, the last two of them apart, since they give the grip its
    // direction.
    const Vec3 outwards = Normalized(grip - rightHalf[rightHalf.size() - 2]);
    model.Tube(rightHalf, 0.032f, color).MirrorX();
    model.Capsule(grip - outwards * 0.05f, grip + outwards * 0.11f, 0.046f, kRubber, 6).MirrorX();
}

}  // namespace Quillo::Content::Rides
