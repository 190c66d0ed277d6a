#pragma once

#include "engine/render/mesh_data.h"

#include <functional>
#include <span>

namespace Quillo::Content {

/// The shape that was last added to a Model, for placing and finishing in one line. It is good until the next shape
/// is added. Turn() and Scale() work about the part's own origin, so they may come before or after At().
class Part {
public:
    /// Takes everything in `mesh` from those two places on.
    Part(MeshData& mesh, size_t firstVertex, size_t firstIndex);

    /// Puts the part's origin there.
    Part& At(float x, float y, float z);
    Part& At(Vec3 position);
    /// As At(), but stands the part's lowest point on the height `y`. Turn and scale it first.
    Part& On(float x, float y, float z);
    Part& Move(Vec3 offset);

    /// Degrees: rolls about z, then pitches about x, then yaws about y.
    Part& Turn(float pitch, float yaw, float roll);
    Part& Turn(Quat rotation);
    Part& Pitch(float degrees);
    Part& Yaw(float degrees);
    Part& Roll(float degrees);
    /// Turns the part's y axis to `direction`.
    Part& Along(Vec3 direction);
    /// A negative factor mirrors; none may be zero.
    Part& Scale(float x, float y, float z);
    Part& Scale(float factor);
    /// Moves the part by `matrix`, in the model's space.
    Part& Apply(const Mat4& matrix);

    /// Scales the top by these factors, and what lies below it by ever less.
    Part& Taper(float x, float z);
    /// Slides the top by these distances, and what lies below it by ever less.
    Part& Lean(float x, float z);
    /// Moves every point to where a smooth function sends it; the normals follow.
    Part& Warp(const std::function<Vec3(Vec3)>& warp);

    // Copies join the part, so what follows in the line applies to all of them.

    /// Adds a mirror image on the other side of the model's x = 0.
    Part& MirrorX();
    Part& MirrorZ();
    /// Makes `count` in all, each `step` from the one before.
    Part& Repeat(int count, Vec3 step);
    /// Makes `count` in all, evenly round `axis` through `center`.
    Part& Ring(int count, Vec3 axis = kUp, Vec3 center = {});

    Part& Paint(Color color);
    /// Colours each vertex by its position.
    Part& Paint(const std::function<Color(Vec3)>& colorAt);
    /// Colours each triangle by its centre, for stripes with sharp borders.
    Part& PaintFaces(const std::function<Color(Vec3)>& colorAt);
    Part& Gradient(Color bottom, Color top);
    /// Darkens towards the lowest point: by `amount` there, and not at all from `height` above it.
    Part& ShadeFoot(float amount = 0.18f, float height = 1);
    /// 0..1: how far the part shows its own colour whatever the light.
    Part& Glow(float glow = 1);
    /// Lights each triangle flat, for gems, rocks and pyramids.
    Part& Faceted();

    /// Drops the triangles that face `direction`, which a wall or the ground would hide.
    Part& Without(Vec3 direction);
    Part& NoBottom();
    /// Drops the triangles whose centre passes the test.
    Part& Cut(const std::function<bool(Vec3)>& isCut);
    /// Adds the back of every triangle, for flags, leaves and open shells.
    Part& TwoSided();

    Part& Bone(int bone);
    /// Gives each vertex its bones by its position.
    Part& Skin(const std::function<SkinWeight(Vec3)>& weightAt);

    Bounds Extent() const;

private:
    std::span<Vertex> Vertices() const;
    Part& ApplyAboutOrigin(const Mat4& matrix);
    Part& AddCopies(int count, const Mat4& step);
    Part& DropTriangles(const std::function<bool(Vec3, Vec3, Vec3)>& isDropped);
    /// Gives every triangle three vertices of its own.
    void Unweld();
    void Flip();

    MeshData& m_mesh;
    size_t m_firstVertex;
    size_t m_firstIndex;
    Vec3 m_origin;
};

}  // namespace Quillo::Content
