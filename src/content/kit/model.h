#pragma once

#include "content/kit/outline.h"
#include "content/kit/part.h"

namespace Quillo::Content {

/// A bevel that suits the size of the shape, and none for a thin one.
inline constexpr float kAutoBevel = -1;
inline constexpr float kNoBevel = 0;

/// Builds one mesh out of simple shapes, a line for each:
///
///     Model bench;
///     bench.Box({1.6f, 0.1f, 0.5f}, Palette::kWood).At(0, 0.45f, 0);
///     bench.Block({0.1f, 0.4f, 0.4f}, Palette::kIron).On(0.6f, 0, 0).NoBottom().MirrorX();
///     bench.Whole().ShadeFoot();
///
/// A shape is centred on the origin and round ones stand upright, unless its points are given. The triangle counts
/// below are for the default arguments.
class Model {
public:
    /// 44 triangles.
    Part Box(Vec3 size, Color color, float bevel = kAutoBevel);
    /// A box with sharp edges, for small and hidden things. 12 triangles.
    Part Block(Vec3 size, Color color);
    /// A box with its upright edges rounded. 124 triangles.
    Part RoundedBox(Vec3 size, float cornerRadius, Color color, float bevel = kAutoBevel);
    /// A ramp that rises towards +z. 8 triangles.
    Part Wedge(Vec3 size, Color color);
    /// A pitched roof whose ridge runs along z. 8 triangles.
    Part Gable(Vec3 size, Color color);
    /// A square bar between two points. 12 triangles.
    Part Beam(Vec3 from, Vec3 to, float thickness, Color color);

    /// 8 triangles a side, and 4 with no bevel.
    Part Cylinder(float radius, float height, Color color, int sides = 10, float bevel = kAutoBevel);
    /// Pointed when `topRadius` is 0.
    Part Cone(float bottomRadius, float topRadius, float height, Color color, int sides = 10);
    /// A round bar between two points. 24 triangles.
    Part Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    /// 80 triangles; 48 with 8 sides and 24 with 6.
    Part Sphere(float radius, Color color, int sides = 10);
    Part Ellipsoid(Vec3 radii, Color color, int sides = 10);
    /// The upper half of an ellipsoid, open below, with its origin in the middle of its base. 50 triangles.
    Part Dome(Vec3 radii, Color color, int sides = 10);
    /// Its round ends are centred on the two points. 64 triangles.
    Part Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides = 8);
    /// Lies flat. 144 triangles.
    Part Torus(float radius, float tubeRadius, Color color, int sides = 12, int tubeSides = 6);
    /// Spins (radius, height) points round y. They run from the bottom up the outside; a radius of 0 closes an end.
    /// Gentle corners are lit smooth and sharp ones creased.
    Part Lathe(const std::vector<Vec2>& profile, Color color, int sides = 10);
    /// A pipe through the points, closed at both ends.
    Part Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);
    /// A smooth sheet through `pointAt(column, row)`. Seen from its front, columns run right and rows up. A closed
    /// one joins its last column to its first.
    Part Sheet(int columns, int rows, bool closed, const std::function<Vec3(int, int)>& pointAt, Color color);

    /// An (x, y) outline made `depth` thick along z.
    Part Extrude(const Outline& outline, float depth, Color color, float bevel = kNoBevel);
    /// An (x, z) outline made `height` tall.
    Part Prism(const Outline& outline, float height, Color color, float bevel = kNoBevel);

    // Flat shapes that lie on y = 0 and face up. Pitch(-90) stands one up to face the camera.

    Part Quad(Vec2 size, Color color);
    Part Disc(float radius, Color color, int sides = 12);
    Part RoundedRect(Vec2 size, float cornerRadius, Color color);
    /// An (x, z) outline, filled.
    Part Polygon(const Outline& outline, Color color);
    /// A painted line through (x, z) points.
    Part Stroke(const std::vector<Vec2>& path, float width, Color color, bool closed = false);
    /// An upright quad that faces the camera (-z), for panes, screens and posters.
    Part Panel(Vec2 size, Color color);

    /// A copy of another model, as one part.
    Part Add(const Model& other);
    Part Add(const MeshData& other);
    /// Everything so far, as one part.
    Part Whole();

    int TriangleCount() const;
    /// The finished mesh. If any part has a bone, those without one follow bone 0.
    MeshData Build() const;

private:
    struct ProfilePoint {
        Vec2 position;
        Vec2 normal;
    };

    /// `points` with their normals; a creased corner comes twice.
    static std::vector<ProfilePoint> WithNormals(const std::vector<Vec2>& points, bool closed);

    Part Begin();
    uint32_t AddVertex(Vec3 position, Vec3 normal, Color color);
    /// Skips a triangle that has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Joins the vertices from `first` on, which were added row by row, as Sheet() describes.
    void AddGrid(uint32_t first, int columns, bool closed);
    Part Spin(const std::vector<ProfilePoint>& profile, Color color, int sides);

    MeshData m_mesh;
};

}  // namespace Quillo::Content
