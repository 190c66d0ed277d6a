#pragma once

#include "engine/base/math.h"

#include <array>

namespace Quillo {

/// A lens at a pose: what one pass sees of the world.
class View {
public:
    View() : View({}, kNoRotation, Mat4(1)) {}
    View(Vec3 position, Quat rotation, const Mat4& projection);

    static Mat4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(Vec2 halfSize, float near, float far);

    Vec3 Position() const { return m_position; }
    Quat Rotation() const { return m_rotation; }
    Vec3 Right() const { return m_rotation * kRight; }
    Vec3 Up() const { return m_rotation * kUp; }
    Vec3 Forward() const { return m_rotation * kForward; }
    const Mat4& Projection() const { return m_projection; }
    const Mat4& WorldToClip() const { return m_worldToClip; }

    /// Homogeneous: an orthographic lens is infinitely far behind.
    Vec4 Eye() const { return m_eye; }
    /// How far ahead a point lies.
    float DepthOf(Vec3 point) const { return Dot(point - m_position, Forward()); }
    /// From a point towards the lens; of any length.
    Vec3 ToEye(Vec3 point) const { return Vec3(m_eye) - point * m_eye.w; }
    /// From the near plane, through a point of the picture given in -1..1.
    Ray RayThrough(Vec2 point) const;
    /// The part of the picture, in -1..1, that a box may cover.
    Rect Cover(const Bounds& bounds) const;

    /// Whether any of a box may show as it moves along `sweep`. Errs towards yes.
    bool Sees(const Bounds& bounds, Vec3 sweep = {}) const;

private:
    Vec3 m_position;
    Quat m_rotation;
    Mat4 m_projection;
    Mat4 m_worldToClip;
    Vec4 m_eye;
    std::array<Vec4, 6> m_planes;
};

}  // namespace Quillo
