/*
 * Appends simple shapes to one growing mesh and hands each back as a Part to place and change. A
 * shape calls Begin, which notes where the mesh ends, and then adds vertices and triangles. A Part
 * reaches from there to the end of the mesh, so shapes made inside another, such as the caps of
 * Extrude, belong to the outer one, and a Part should be finished before the next shape is begun.
 * The skin list may be shorter than the vertex list until Add, Whole or Build pads it.
 */
#include "content/kit/model.h"

namespace Quillo::Content {

namespace {

constexpr float kCreaseCosine = 0.64f;  // 50 degrees: a bevel is smooth and a right angle is not.

// A negative request picks a bevel from the size: a side of 0.3 gives 0.054, one of 0.5 stops at
// 0.07, and one under 0.09 gets none. A given bevel stays below half the side, so that the two
// across it cannot meet.
float BevelFor(float asked, float smallestSide)
{
    constexpr float kThinnestBevelled = 0.09f;
    if (asked >= 0)
        return std::min(asked, smallestSide * 0.49f);
    return smallestSide < kThinnestBevelled ? 0 : std::min(smallestSide * 0.18f, 0.07f);
}

// On an anticlockwise outline this points outwards, which Inset and the wall normals rely on.
Vec2 RightOf(Vec2 direction) { return Normalized(Vec2(direction.y, -direction.x)); }

/// The offset of a corner that moves both its sides one unit to their right.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after)
{
    const Vec2 in = RightOf(corner - before);
    const Vec2 out = RightOf(after - corner);
    // Normals (0, -1) and (1, 0) at a right angle give (1, -1). The floor of 0.3 keeps a very
    // sharp corner from shooting away: no offset is longer than about 2.6 units.
    return (in + out) / std::max(1 + Dot(in, out), 0.3f);
}

// Needs an anticlockwise outline; a clockwise one would grow. Corner i of the result comes from
// corner i of the outline, and Extrude pairs them by that.
Outline Inset(const Outline& outline, float distance)
{
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i)
        inset.push_back(outline[i] -
                        Mitre(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]) * distance);
    return inset;
}

}  // namespace

// A bevelled box has 8 corner triangles, 6 faces and 12 edge strips of two triangles each, 44 in
// all. With no bevel the corners and strips have no area, AddTriangle skips them and 12 remain.
Part Model::Box(Vec3 size, Color color, float bevel)
{
    Part part = Begin();
    bevel = BevelFor(bevel, std::min({size.x, size.y, size.z}));

    // Each corner has a vertex on each of its three faces. The bevels only join these, so they are lit as if round.
    const auto first = uint32_t(m_mesh.vertices.size());
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the positive side of x, y and z. In a unit
        // cube with a bevel of 0.07, corner 7 has its x vertex at (0.5, 0.43, 0.43).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (const Vec3& axis : {kRight, kUp, kForward})
            AddVertex(sign * (size * 0.5f - (kOne - axis) * bevel), sign * axis, color);
    }
    const auto at = [first](int corner, int axis) { return first + uint32_t(corner * 3 + axis); };
    // The winding follows from the normal of `a`, so callers may go round either way. A triangle
    // is passed with its last corner twice, and the empty half is skipped.
    const auto addOutward = [this](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        const std::vector<Vertex>& v = m_mesh.vertices;
        const bool outward = Dot(Cross(v[b].position - v[a].position, v[c].position - v[a].position), v[a].normal) > 0;
        outward ? AddQuad(a, b, c, d) : AddQuad(d, c, b, a);
    };
    for (int corner = 0; corner < 8; ++corner) {
        addOutward(at(corner, 0), at(corner, 1), at(corner, 2), at(corner, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            // A face is made only from the corner where both its other bits are clear, so that it
            // is made once.
            if (!(corner & (1 << u | 1 << v)))
                addOutward(at(corner, axis), at(corner | 1 << u, axis), at(corner | 1 << u | 1 << v, axis),
                           at(corner | 1 << v, axis));
            // Likewise, an edge strip starts only from its lower end.
            if (!(corner & 1 << axis))
                addOutward(at(corner, u), at(corner | 1 << axis, u), at(corner | 1 << axis, v), at(corner, v));
        }
    }
    return part;
}

Part Model::Block(Vec3 size, Color color) { return Box(size, color, kNoBevel); }

Part Model::RoundedBox(Vec3 size, float cornerRadius, Color color, float bevel)
{
    // The bevel stays under the corner radius, as an inset that large would shrink the rounded
    // corners to points.
    return Prism(RoundedOutline({size.x, size.z}, cornerRadius), size.y, color,
                 std::min(BevelFor(bevel, size.y), cornerRadius * 0.8f));
}

Part Model::Wedge(Vec3 size, Color color)
{
    // The unit shape is turned before it is scaled, so that `size` counts along the final axes.
    return Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, 1, color).Yaw(-90).Scale(size.x, size.y, size.z);
}

Part Model::Gable(Vec3 size, Color color)
{
    return Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, 1, color).Scale(size.x, size.y, size.z);
}

Part Model::Beam(Vec3 from, Vec3 to, float thickness, Color color)
{
    return Block({thickness, Distance(from, to), thickness}, color).Along(to - from).At((from + to) * 0.5f);
}

Part Model::Cylinder(float radius, float height, Color color, int sides, float bevel)
{
    bevel = BevelFor(bevel, std::min(radius, height));
    const float top = height / 2;
    // Between the flat and upright normals lies the bevel, which blends them. With no bevel those
    // two rings coincide, and the strip between them vanishes.
    return Spin({{{0, -top}, {0, -1}},
                 {{radius - bevel, -top}, {0, -1}},
                 {{radius, bevel - top}, {1, 0}},
                 {{radius, top - bevel}, {1, 0}},
                 {{radius - bevel, top}, {0, 1}},
                 {{0, top}, {0, 1}}},
                color, sides);
}

Part Model::Extrude(const Outline& outline, float depth, Color color, float bevel)
{
    Part part = Begin();
    bevel = BevelFor(bevel, depth);
    const Outline rim = Anticlockwise(outline);
    const Outline face = Inset(rim, bevel);
    const std::vector<ProfilePoint> wall = WithNormals(rim, true);

    // The wall has a creased corner twice but the face has it once, so each wall point looks up
    // its corner by position.
    const auto addFaceRow = [&](float side) {
        for (const ProfilePoint& point : wall)
            AddVertex({face[size_t(std::ranges::find(rim, point.position) - rim.begin())], side * depth / 2},
                      kForward * side, color);
    };
    const auto first = uint32_t(m_mesh.vertices.size());
    if (bevel > 0)
        addFaceRow(1);
    // Rows run from +z to -z; with anticlockwise columns, this is what makes the wall face
    // outwards.
    for (const float side : {1.0f, -1.0f})
        for (const ProfilePoint& point : wall)
            AddVertex({point.position, side * (depth / 2 - bevel)}, {point.normal, 0}, color);
    if (bevel > 0)
        addFaceRow(-1);
    // This must come before the caps, because AddGrid takes in every vertex up to the end of the
    // mesh.
    AddGrid(first, int(wall.size()), true);

    // The cap is stood up to face -z, and its mirror image closes the other end.
    Polygon(face, color).Pitch(-90).At(0, 0, -depth / 2).MirrorZ();
    return part;
}

Part Model::Prism(const Outline& outline, float height, Color color, float bevel)
{
    // The turn takes the outline's y to z and the depth to the height.
    return Extrude(outline, height, color, bevel).Pitch(90);
}

Part Model::Quad(Vec2 size, Color color)
{
    const Vec2 half = size * 0.5f;
    return Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, color);
}

Part Model::Disc(float radius, Color color, int sides) { return Polygon(CircleOutline(radius, sides), color); }

Part Model::RoundedRect(Vec2 size, float cornerRadius, Color color)
{
    return Polygon(RoundedOutline(size, cornerRadius), color);
}

Part Model::Polygon(const Outline& outline, Color color)
{
    Part part = Begin();
    const Outline corners = Anticlockwise(outline);
    const auto first = uint32_t(m_mesh.vertices.size());
    for (const Vec2& corner : corners)
        AddVertex({corner.x, 0, corner.y}, kUp, color);
    const std::vector<uint32_t> triangles = Triangulate(corners);
    // The last two corners are swapped because an outline that is anticlockwise in (x, y) faces
    // down once its y becomes z.
    for (size_t i = 0; i < triangles.size(); i += 3)
        AddTriangle(first + triangles[i], first + triangles[i + 2], first + triangles[i + 1]);
    return part;
}

Part Model::Stroke(const std::vector<Vec2>& path, float width, Color color, bool closed)
{
    const size_t count = path.size();
    const auto pointAt = [&](int column, int row) {
        const auto i = size_t(column);
        // An open end continues in a straight line to an imagined point, which cuts the line off
        // square. This needs at least two points.
        const Vec2 before = i > 0 ? path[i - 1] : closed ? path.back() : path[0] * 2.0f - path[1];
        const Vec2 after = i + 1 < count ? path[i + 1] : closed ? path[0] : path[i] * 2.0f - path[i - 1];
        const Vec2 point = path[i] + Mitre(before, path[i], after) * width * (0.5f - float(row));
        return Vec3(point.x, 0, point.y);
    };
    return Sheet(int(count), 2, closed, pointAt, color);
}

Part Model::Panel(Vec2 size, Color color) { return Quad(size, color).Pitch(-90); }

Part Model::Add(const Model& other) { return Add(other.m_mesh); }

Part Model::Add(const MeshData& other)
{
    Part part = Begin();
    const auto first = uint32_t(m_mesh.vertices.size());
    m_mesh.vertices.insert(m_mesh.vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices)
        m_mesh.indices.push_back(first + index);
    if (!other.skin.empty()) {
        // Padding up to `first` keeps the copied weights in step with their own vertices.
        m_mesh.skin.resize(first);
        m_mesh.skin.insert(m_mesh.skin.end(), other.skin.begin(), other.skin.end());
        m_mesh.skin.resize(m_mesh.vertices.size());
    }
    return part;
}

Part Model::Whole()
{
    // Part copies and splits skin entries only if the list covers the part to its end or stops
    // before it, so a part that starts at 0 needs it padded.
    if (!m_mesh.skin.empty())
        m_mesh.skin.resize(m_mesh.vertices.size());
    return {m_mesh, 0, 0};
}

int Model::TriangleCount() const { return int(m_mesh.indices.size() / 3); }

MeshData Model::Build() const
{
    // Only the copy is padded, so shapes can still be added to the model afterwards.
    MeshData mesh = m_mesh;
    if (!mesh.skin.empty())
        mesh.skin.resize(mesh.vertices.size());
    return mesh;
}

// Corners that turn by less than 50 degrees share a normal: a ring of 12 turns by 30 and is
// smooth, one of 6 turns by 60 and is creased. An open line needs two points, and its ends use
// their only side.
std::vector<Model::ProfilePoint> Model::WithNormals(const std::vector<Vec2>& points, bool closed)
{
    const size_t count = points.size();
    std::vector<ProfilePoint> profile;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = i > 0 || closed ? points[i] - points[(i + count - 1) % count] : points[1] - points[0];
        const Vec2 out = i + 1 < count || closed ? points[(i + 1) % count] - points[i] : in;
        // The longer side has more say, which keeps a face flat beside a small bevel.
        if (Dot(RightOf(in), RightOf(out)) > kCreaseCosine)
            profile.push_back({points[i], RightOf(in + out)});
        else
            profile.insert(profile.end(), {{points[i], RightOf(in)}, {points[i], RightOf(out)}});
    }
    return profile;
}

Part Model::Begin() { return {m_mesh, m_mesh.vertices.size(), m_mesh.indices.size()}; }

uint32_t Model::AddVertex(Vec3 position, Vec3 normal, Color color)
{
    m_mesh.vertices.push_back({.position = position, .normal = normal, .color = color});
    return uint32_t(m_mesh.vertices.size() - 1);
}

void Model::AddTriangle(uint32_t a, uint32_t b, uint32_t c)
{
    const std::vector<Vertex>& v = m_mesh.vertices;
    // The length of the cross product is twice the area. Testing positions, not indices, also
    // catches separate vertices that coincide.
    if (LengthSquared(Cross(v[b].position - v[a].position, v[c].position - v[a].position)) > 1e-13f)
        m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
}

void Model::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// A closed grid joins the last column to column 0, so 10 columns make 10 quads a row; an open one
// makes 9.
void Model::AddGrid(uint32_t first, int columns, bool closed)
{
    const auto width = uint32_t(columns);
    for (uint32_t row = first; row + width < m_mesh.vertices.size(); row += width)
        for (uint32_t left = 0; left < (closed ? width : width - 1); ++left) {
            const uint32_t right = (left + 1) % width;
            AddQuad(row + left, row + width + left, row + width + right, row + right);
        }
}

}  // namespace Quillo::Content
