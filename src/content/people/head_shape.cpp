/*
 * Turns places given in degrees into points on a rounded box, and lays sheets, domes and cords
 * over it. Point() holds the shape of the skin, and the other functions get their positions from
 * it, so a change to the radii or the squareness carries over to whatever they build. Shell() does
 * most of the work, and Cap() is a shell whose upper edge is the pole.
 */
#include "content/people/head_shape.h"

namespace Quillo::Content::HeadShape {

namespace {

constexpr Vec3 kRadii{0.335f, 0.305f, 0.3f};
/// 2 would be an egg and infinity a brick.
constexpr float kSquareness = 2.5f;
constexpr float kColumnDegrees = 22.5f;
constexpr float kRowDegrees = 24;

// Holds the first elevation before the first corner and the last one after the last, so the single
// corner {0, 90} stands for the crown at any yaw. An edge needs at least one corner, and yaws that
// rise.
float ElevationAt(const Edge& edge, float yaw)
{
    const auto after = std::ranges::find_if(edge, [yaw](Vec2 corner) { return corner.x > yaw; });
    if (after == edge.begin() || after == edge.end())
        return (after == edge.end() ? edge.back() : edge.front()).y;
    return Lerp(after[-1].y, after->y, InverseLerp(after[-1].x, after->x, yaw));
}

}  // namespace

Vec3 Point(float yaw, float elevation, float lift)
{
    // Elevation is negated because a positive pitch turns forward down.
    const Vec3 out = FromEuler({-elevation, yaw, 0}) * kForward;
    const Vec3 powers = glm::pow(glm::abs(out), Vec3(kSquareness));
    // Dividing by the norm pushes the diagonals outwards: at yaw 45 and elevation 0, x and z are
    // each 0.758 of their radius instead of 0.707. As the lift is added to the radii, it is exact
    // only along the axes and slightly more between them.
    return out * (kRadii + lift) / std::pow(powers.x + powers.y + powers.z, 1 / kSquareness);
}

Part Shell(Model& model, const Edge& low, const Edge& high, float lift, Color color)
{
    const float reach = low.back().x;
    const bool closed = reach == 180;
    // An even count keeps a column at yaw 0. A reach of 70 gives 8 spans of 17.5 degrees.
    const int spans = 2 * int(std::ceil(reach / kColumnDegrees));
    float tallest = 0;
    // The height is measured at the corners of `low` only. One of them must lie below `high`, or
    // `bands` would be 0 and pointAt() would divide by it.
    for (const Vec2& corner : low)
        tallest = std::max(tallest, ElevationAt(high, corner.x) - corner.y);
    const int bands = int(std::ceil(tallest / kRowDegrees));

    // An edge gets one more row, down on the skin, unless it lies on a pole or the shell has no thickness to show.
    const bool thick = lift > 0.015f;
    const int rowsBelow = thick && low[0].y > -90;
    const int rowsAbove = thick && high[0].y < 90;
    // A headband 15 degrees high has one band and four rows: low, low, high and high, with the
    // first and the last at -0.012, beneath the skin. An open shell tucks its first and last
    // columns in the same way.
    const auto pointAt = [&](int column, int row) {
        const float yaw = reach * (1 - 2 * float(column) / float(spans));
        const int band = std::clamp(row - rowsBelow, 0, bands);
        const bool tucked = band != row - rowsBelow || (thick && !closed && column % spans == 0);
        const float from = ElevationAt(low, std::abs(yaw));
        const float to = ElevationAt(high, std::abs(yaw));
        return Point(yaw, Lerp(from, to, float(band) / float(bands)), tucked ? -0.012f : lift);
    };
    // A closed sheet leaves out the last column, since yaw -180 is the same place as 180.
    return model.Sheet(closed ? spans : spans + 1, bands + 1 + rowsBelow + rowsAbove, closed, pointAt, color);
}

Part Cap(Model& model, const Edge& edge, float lift, Color color) { return Shell(model, edge, {{0, 90}}, lift, color); }

Part Stud(Model& model, Vec2 place, Vec3 radii, Color color, float lift, int sides)
{
    const Vec3 point = Point(place.x, place.y, lift);
    // The slope comes from points 5 degrees to either side, and the cross product of the two
    // directions faces out of the head. The dome is built along y, hence the swapped radii and the
    // pitch that lays it along z before it is turned.
    const Vec3 up = Point(place.x, place.y + 5, lift) - Point(place.x, place.y - 5, lift);
    const Vec3 across = Point(place.x + 5, place.y, lift) - Point(place.x - 5, place.y, lift);
    return model.Dome({radii.x, radii.z, radii.y}, color, sides)
        .Pitch(90)
        .Turn(LookRotation(Normalized(Cross(across, up))))
        .At(point);
}

Part Cord(Model& model, const std::vector<Vec2>& places, float radius, Color color, float lift)
{
    std::vector<Vec3> path;
    path.reserve(places.size());
    for (const Vec2& place : places)
        path.push_back(Point(place.x, place.y, lift));
    return model.Tube(path, radius, color, 4);
}

}  // namespace Quillo::Content::HeadShape
