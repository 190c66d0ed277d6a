/*
 * Moves, bends, copies, paints and trims the tail of a mesh that a Model is building. A Part holds
 * a reference to the mesh and two starting positions but no end, so it covers all that has been
 * added since. Most methods change the mesh at once and return the Part, so a chain takes effect
 * from left to right. Turns and scales pivot on m_origin, which travels with the part, while
 * mirrors, rings and repeats work in the coordinates of the model.
 */
#include "content/kit/part.h"

namespace Quillo::Content {

namespace {

Mat4 Moving(Vec3 offset) { return Compose(offset, kNoRotation, kOne); }
Mat4 Scaling(Vec3 factors) { return Compose({}, kNoRotation, factors); }

/// How far up the bounds a point lies; unclamped, so that a warp stays smooth at both ends.
float Rise(const Bounds& bounds, Vec3 point) { return (point.y - bounds.min.y) / std::max(bounds.Size().y, 1e-4f); }

}  // namespace

Part::Part(MeshData& mesh, size_t firstVertex, size_t firstIndex)
    : m_mesh(mesh), m_firstVertex(firstVertex), m_firstIndex(firstIndex)
{
}

// Adding vertices can move the list in memory, so a span must be fetched again after that.
std::span<Vertex> Part::Vertices() const { return std::span(m_mesh.vertices).subspan(m_firstVertex); }

Bounds Part::Extent() const
{
    Bounds bounds;
    for (const Vertex& vertex : Vertices())
        bounds.Grow(vertex.position);
    return bounds;
}

Part& Part::At(float x, float y, float z) { return At({x, y, z}); }
Part& Part::At(Vec3 position) { return Move(position - m_origin); }
// The lowest vertex lands on y, while x and z place the origin. A box 0.4 tall and centred on its
// origin has that origin set at y + 0.2.
Part& Part::On(float x, float y, float z) { return At(x, y + m_origin.y - Extent().min.y, z); }

Part& Part::Move(Vec3 offset)
{
    for (Vertex& vertex : Vertices())
        vertex.position += offset;
    m_origin += offset;
    return *this;
}

Part& Part::Turn(float pitch, float yaw, float roll) { return Turn(FromEuler({pitch, yaw, roll})); }
Part& Part::Turn(Quat rotation) { return ApplyAboutOrigin(glm::mat4_cast(rotation)); }
Part& Part::Pitch(float degrees) { return Turn(AngleAxis(degrees, kRight)); }
Part& Part::Yaw(float degrees) { return Turn(AngleAxis(degrees, kUp)); }
Part& Part::Roll(float degrees) { return Turn(AngleAxis(degrees, kForward)); }
// The turn is measured from straight up, so it suits a shape that still stands upright.
Part& Part::Along(Vec3 direction) { return Turn(FromToRotation(kUp, direction)); }
Part& Part::Scale(float x, float y, float z) { return ApplyAboutOrigin(Scaling({x, y, z})); }
Part& Part::Scale(float factor) { return Scale(factor, factor, factor); }
// Read from the right: the origin goes to zero, the matrix acts, and the origin goes back.
Part& Part::ApplyAboutOrigin(const Mat4& matrix) { return Apply(Moving(m_origin) * matrix * Moving(-m_origin)); }

Part& Part::Apply(const Mat4& matrix)
{
    const glm::mat3 linear(matrix);
    // Normals need the inverse transpose to stay square to a stretched surface. It exists only if
    // no scale factor is 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : Vertices()) {
        vertex.position = linear * vertex.position + Vec3(matrix[3]);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    m_origin = matrix * Vec4(m_origin, 1);
    // A mirroring matrix turns triangles inside out, and the flip restores their winding.
    if (glm::determinant(linear) < 0)
        Flip();
    return *this;
}

Part& Part::Taper(float x, float z)
{
    // The bounds are measured once, before any vertex moves. Taper(0.5, 0.5) leaves the bottom
    // alone and makes the width 0.75 halfway up.
    const Bounds bounds = Extent();
    return Warp([&](Vec3 p) { return m_origin + (p - m_origin) * LerpUnclamped(kOne, {x, 1, z}, Rise(bounds, p)); });
}

Part& Part::Lean(float x, float z)
{
    const Bounds bounds = Extent();
    return Warp([&](Vec3 p) { return p + Vec3(x, 0, z) * Rise(bounds, p); });
}

// Finds each new normal by warping two points a small step away along the surface. So `warp` runs
// three times a vertex and must also give sensible results just outside the shape.
Part& Part::Warp(const std::function<Vec3(Vec3)>& warp)
{
    constexpr float kStep = 0.004f;
    for (Vertex& vertex : Vertices()) {
        // The second axis serves normals that point nearly straight up or down, where a cross
        // product with kUp would vanish.
        const Vec3 across = Normalized(Cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
        const Vec3 along = Cross(vertex.normal, across);
        const Vec3 warped = warp(vertex.position);
        const Vec3 normal = Normalized(Cross((warp(vertex.position + across * kStep) - warped) / kStep,
                                             (warp(vertex.position + along * kStep) - warped) / kStep));
        vertex.position = warped;
        // Where the warp flattens the surface to a line or point, the old normal stays.
        if (normal != Vec3(0))
            vertex.normal = normal;
    }
    return *this;
}

// The mirror is the plane x = 0 of the model and not the part's origin, so the part must be placed
// first.
Part& Part::MirrorX() { return AddCopies(2, Scaling({-1, 1, 1})); }
Part& Part::MirrorZ() { return AddCopies(2, Scaling({1, 1, -1})); }
Part& Part::Repeat(int count, Vec3 step) { return AddCopies(count, Moving(step)); }

Part& Part::Ring(int count, Vec3 axis, Vec3 center)
{
    // The count includes the original: 4 gives three copies at steps of 90 degrees.
    return AddCopies(count, Compose(center, AngleAxis(360 / float(count), axis), kOne) * Moving(-center));
}

// Each copy is made from the one before it and moved by one step, so the steps add up: Repeat(3,
// step) leaves shapes at 0, 1 and 2 steps. The origin stays with the first.
Part& Part::AddCopies(int count, const Mat4& step)
{
    const size_t vertexCount = m_mesh.vertices.size() - m_firstVertex;
    const size_t indexCount = m_mesh.indices.size() - m_firstIndex;
    for (int made = 1; made < count; ++made) {
        // Starting at the present end, this covers just the new copy when the step is applied.
        Part copy(m_mesh, m_mesh.vertices.size(), m_mesh.indices.size());
        for (size_t i = copy.m_firstVertex - vertexCount; i < copy.m_firstVertex; ++i) {
            m_mesh.vertices.push_back(m_mesh.vertices[i]);
            if (i < m_mesh.skin.size())
                m_mesh.skin.push_back(m_mesh.skin[i]);
        }
        // The source lies exactly `vertexCount` vertices back, hence the shift.
        for (size_t i = copy.m_firstIndex - indexCount; i < copy.m_firstIndex; ++i)
            m_mesh.indices.push_back(m_mesh.indices[i] + uint32_t(vertexCount));
        copy.Apply(step);
    }
    return *this;
}

Part& Part::Paint(Color color)
{
    return Paint([color](Vec3) { return color; });
}

Part& Part::Paint(const std::function<Color(Vec3)>& colorAt)
{
    for (Vertex& vertex : Vertices())
        vertex.color = colorAt(vertex.position);
    return *this;
}

Part& Part::PaintFaces(const std::function<Color(Vec3)>& colorAt)
{
    // Unwelding comes first, so that each triangle has three vertices of its own, in order.
    Unweld();
    const std::span<Vertex> v = Vertices();
    for (size_t i = 0; i < v.size(); i += 3)
        v[i].color = v[i + 1].color = v[i + 2].color =
            colorAt((v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f);
    return *this;
}

Part& Part::Gradient(Color bottom, Color top)
{
    const Bounds bounds = Extent();
    return Paint([&](Vec3 p) { return Lerp(bottom, top, Rise(bounds, p)); });
}

Part& Part::ShadeFoot(float amount, float height)
{
    const float foot = Extent().min.y;
    for (Vertex& vertex : Vertices()) {
        // The shade is full at the foot and gone at `height`: an amount of 0.2 leaves 0.9 of the
        // brightness halfway up. A glow of 1 cancels it, so Glow must come earlier in the chain.
        const float depth = 1 - Clamp01((vertex.position.y - foot) / height);
        vertex.color = vertex.color.Unpacked().Shaded(1 - amount * depth * (1 - vertex.glow));
    }
    return *this;
}

Part& Part::Glow(float glow)
{
    for (Vertex& vertex : Vertices())
        vertex.glow = glow;
    return *this;
}

Part& Part::Faceted()
{
    Unweld();
    const std::span<Vertex> v = Vertices();
    for (size_t i = 0; i < v.size(); i += 3) {
        const Vec3 facing = Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
        // A triangle without area has no direction and keeps its old normals.
        if (LengthSquared(facing) > 0)
            v[i].normal = v[i + 1].normal = v[i + 2].normal = glm::normalize(facing);
    }
    return *this;
}

Part& Part::Without(Vec3 direction)
{
    constexpr float kWithinDegrees = 50;  // Takes the bevels round the hidden face too.
    return DropTriangles([=](Vec3 a, Vec3 b, Vec3 c) {
        // An edge bevel of a Box leans 45 degrees and goes, while its corner triangles lean about
        // 55 and stay.
        return Dot(glm::normalize(Cross(b - a, c - a)), Normalized(direction)) > std::cos(Radians(kWithinDegrees));
    });
}

Part& Part::NoBottom() { return Without(-kUp); }

Part& Part::Cut(const std::function<bool(Vec3)>& isCut)
{
    // Whole triangles go or stay by their centre, so the cut follows existing edges.
    return DropTriangles([&](Vec3 a, Vec3 b, Vec3 c) { return isCut((a + b + c) / 3.0f); });
}

// Closes the gaps in place; `kept` never passes `i`, so nothing is overwritten before it is read.
// The vertices stay, and Extent still counts them.
Part& Part::DropTriangles(const std::function<bool(Vec3, Vec3, Vec3)>& isDropped)
{
    std::vector<uint32_t>& indices = m_mesh.indices;
    const auto corner = [&](size_t i) { return m_mesh.vertices[indices[i]].position; };
    size_t kept = m_firstIndex;
    for (size_t i = m_firstIndex; i < indices.size(); i += 3)
        if (!isDropped(corner(i), corner(i + 1), corner(i + 2)))
            for (size_t k = 0; k < 3; ++k)
                indices[kept++] = indices[i + k];
    indices.resize(kept);
    return *this;
}

Part& Part::TwoSided()
{
    // This is taken before the copy is added, so that it covers the back alone. The back needs its
    // own vertices because their normals point the other way.
    Part back(m_mesh, m_mesh.vertices.size(), m_mesh.indices.size());
    AddCopies(2, Mat4(1));
    back.Flip();
    for (Vertex& vertex : back.Vertices())
        vertex.normal = -vertex.normal;
    return *this;
}

Part& Part::Bone(int bone)
{
    // Both slots name the same bone, so the split of weight between them does not matter.
    return Skin([bone](Vec3) { return SkinWeight{.bones = {uint8_t(bone), uint8_t(bone)}}; });
}

Part& Part::Skin(const std::function<SkinWeight(Vec3)>& weightAt)
{
    // Earlier vertices without a weight get the default one here. Weights depend on positions at
    // the time of the call.
    m_mesh.skin.resize(m_mesh.vertices.size());
    for (size_t i = m_firstVertex; i < m_mesh.vertices.size(); ++i)
        m_mesh.skin[i] = weightAt(m_mesh.vertices[i].position);
    return *this;
}

// Gives each index its own vertex: a Block goes from 24 vertices to 36. The new ones are added at
// the end, then the old block is erased, and vertices that no triangle uses go with it.
void Part::Unweld()
{
    const bool skinned = m_mesh.skin.size() > m_firstVertex;
    const size_t weldedEnd = m_mesh.vertices.size();
    for (size_t i = m_firstIndex; i < m_mesh.indices.size(); ++i) {
        m_mesh.vertices.push_back(m_mesh.vertices[m_mesh.indices[i]]);
        if (skinned)
            m_mesh.skin.push_back(m_mesh.skin[m_mesh.indices[i]]);
        // This is where the vertex will be after the erase. The old index is read above, before it
        // is replaced.
        m_mesh.indices[i] = uint32_t(m_firstVertex + i - m_firstIndex);
    }
    m_mesh.vertices.erase(m_mesh.vertices.begin() + m_firstVertex, m_mesh.vertices.begin() + weldedEnd);
    if (skinned)
        m_mesh.skin.erase(m_mesh.skin.begin() + m_firstVertex, m_mesh.skin.begin() + weldedEnd);
}

// Changes only the winding; normals are left to the caller.
void Part::Flip()
{
    for (size_t i = m_firstIndex; i < m_mesh.indices.size(); i += 3)
        std::swap(m_mesh.indices[i + 1], m_mesh.indices[i + 2]);
}

}  // namespace Quillo::Content
