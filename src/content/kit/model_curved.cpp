// The shapes of a Model that are spun or swept.

#include "content/kit/model.h"

namespace Quillo::Content {

namespace {

// Runs anticlockwise from +x: 0 gives (1, 0) and 90 gives (0, 1).
Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

// Each profile point becomes a ring of `sides` vertices, with x as its radius and y as its height.
// The profile must climb on the outside for the surface to face outwards. At a radius of 0 the
// ring is a single point, and each quad beside it loses one triangle.
Part Model::Spin(const std::vector<ProfilePoint>& profile, Color color, int sides)
{
    Part part = Begin();
    const Outline circle = CircleOutline(1, sides);
    const auto first = uint32_t(m_mesh.vertices.size());
    for (const auto& [position, normal] : profile)
        for (const Vec2& out : circle)
            AddVertex({out.x * position.x, position.y, out.y * position.x},
                      {out.x * normal.x, normal.y, out.y * normal.x}, color);
    AddGrid(first, sides, true);
    return part;
}

Part Model::Lathe(const std::vector<Vec2>& profile, Color color, int sides)
{
    return Spin(WithNormals(profile, false), color, sides);
}

Part Model::Cone(float bottomRadius, float topRadius, float height, Color color, int sides)
{
    const float top = height / 2;
    // This is square to the side: radii of 1 and 0 with a height of 1 give (0.71, 0.71). Each rim
    // is listed twice to keep its edge sharp, and the strip between the two has no area.
    const Vec2 slope = Normalized(Vec2(height, bottomRadius - topRadius));
    return Spin({{{0, -top}, {0, -1}},
                 {{bottomRadius, -top}, {0, -1}},
                 {{bottomRadius, -top}, slope},
                 {{topRadius, top}, slope},
                 {{topRadius, top}, {0, 1}},
                 {{0, top}, {0, 1}}},
                color, sides);
}

Part Model::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides)
{
    // The bar is made upright and centred, then turned, then moved to the midpoint, so its ends
    // land on the two points.
    return Cylinder(radius, Distance(from, to), color, sides, kNoBevel).Along(to - from).At((from + to) * 0.5f);
}

Part Model::Sphere(float radius, Color color, int sides) { return Ellipsoid(Vec3(radius), color, sides); }

Part Model::Ellipsoid(Vec3 radii, Color color, int sides)
{
    const int bands = std::max(sides / 2, 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= bands; ++i) {
        // Five bands for 10 sides step by 36 degrees from pole to pole. On a unit sphere the
        // normal equals the position. Scaling afterwards corrects the normals, and lets
        // AddTriangle judge the same triangles whatever the radii.
        const Vec2 out = Heading(180 * float(i) / float(bands) - 90);
        profile.push_back({out, out});
    }
    return Spin(profile, color, sides).Scale(radii.x, radii.y, radii.z);
}

Part Model::Dome(Vec3 radii, Color color, int sides)
{
    // A quarter of the sides, rounded up: 10 sides give 3 bands, which is 10 * (2 * 3 - 1) = 50
    // triangles.
    const int bands = (sides + 3) / 4;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= bands; ++i) {
        const Vec2 out = Heading(90 * float(i) / float(bands));
        profile.push_back({out, out});
    }
    return Spin(profile, color, sides).Scale(radii.x, radii.y, radii.z);
}

Part Model::Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides)
{
    const int bands = std::max(sides / 4, 2);
    std::vector<ProfilePoint> profile;
    for (const float end : {0.0f, 1.0f})
        for (int i = 0; i <= bands; ++i) {
            // The first pass runs from -90 to 0 degrees and the second from 0 to 90, each moved
            // half the distance along y. The straight wall is the strip between the two rings at 0
            // degrees.
            const Vec2 out = Heading(90 * (float(i) / float(bands) + end - 1));
            profile.push_back({out * radius + Vec2(0, (end - 0.5f) * Distance(from, to)), out});
        }
    return Spin(profile, color, sides).Along(to - from).At((from + to) * 0.5f);
}

Part Model::Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides)
{
    std::vector<ProfilePoint> profile;
    // The last ring repeats the first, because AddGrid closes columns but not rows.
    for (int i = 0; i <= tubeSides; ++i) {
        const Vec2 out = Heading(360 * float(i) / float(tubeSides));
        profile.push_back({Vec2(radius, 0) + out * tubeRadius, out});
    }
    return Spin(profile, color, sides);
}

// Needs at least two points, as the first cap reads path[1].
Part Model::Tube(const std::vector<Vec3>& path, float radius, Color color, int sides)
{
    Part part = Begin();
    const Outline circle = CircleOutline(1, sides);
    const auto first = uint32_t(m_mesh.vertices.size());
    // Carrying the frame along by the least turn keeps the pipe from twisting.
    Quat frame = kNoRotation;
    for (size_t i = 0; i < path.size(); ++i) {
        // At either end one of these differences is zero, so the ring faces along the only segment
        // there. In between, it faces halfway between both.
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        frame = FromToRotation(frame * kUp, in + out) * frame;
        for (const Vec2& point : circle) {
            const Vec3 normal = frame * Vec3(point.x, 0, point.y);
            AddVertex(path[i] + normal * radius, normal, color);
        }
    }
    // The rings are joined before the caps add vertices that AddGrid would take for further rows.
    AddGrid(first, sides, true);
    // The last frame carries all the turns so far, so the corners of this cap meet those of the
    // last ring.
    Disc(radius, color, sides).Turn(frame).At(path.back());
    // The roll makes the cap face backwards. A circle outline is its own mirror image in x, so the
    // corners still meet the first ring.
    Disc(radius, color, sides).Roll(180).Along(path[1] - path[0]).At(path[0]);
    return part;
}

Part Model::Sheet(int columns, int rows, bool closed, const std::function<Vec3(int, int)>& pointAt, Color color)
{
    Part part = Begin();
    const auto first = uint32_t(m_mesh.vertices.size());
    // The upward normal is a stand-by that remains where no better one can be worked out below.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            AddVertex(pointAt(column, row), kUp, color);
    AddGrid(first, columns, closed);

    // Past an open edge this gives the edge itself, so slopes there are taken from one side. A
    // closed sheet wraps round, with column -1 as the last.
    const auto vertexAt = [&](int column, int row) -> Vertex& {
        column = closed ? (column + columns) % columns : std::clamp(column, 0, columns - 1);
        return m_mesh.vertices[first + size_t(std::clamp(row, 0, rows - 1) * columns + column)];
    };
    const auto acrossAt = [&](int column, int row) {
        return Normalized(vertexAt(column + 1, row).position - vertexAt(column - 1, row).position);
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            Vec3 across = acrossAt(column, row);
            // A row that has shrunk to a point borrows the direction of its neighbour.
            if (across == Vec3(0))
                across = acrossAt(column, row > 0 ? row - 1 : 1);
            const Vec3 up = Normalized(vertexAt(column, row + 1).position - vertexAt(column, row - 1).position);
            // The order of the cross product matches the winding in AddGrid, so light and visible
            // side agree.
            if (const Vec3 normal = Normalized(Cross(up, across)); normal != Vec3(0))
                vertexAt(column, row).normal = normal;
        }
    return part;
}

}  // namespace Quillo::Content
