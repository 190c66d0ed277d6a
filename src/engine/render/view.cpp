#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Quillo {

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : m_position(position),
      m_rotation(rotation),
      m_projection(projection),
      m_worldToClip(projection * Compose(Inverse(rotation) * -position, Inverse(rotation), kOne))
{
    const bool isOrthographic = projection[3][3] != 0;
    m_eye = isOrthographic ? Vec4(-Forward(), 0) : Vec4(position, 1);

    const Mat4 rows = glm::transpose(m_worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

Mat4 View::Perspective(float verticalDegrees, float aspect, float near, float far)
{
    return glm::perspectiveLH_NO(Radians(std::clamp(verticalDegrees, 0.01f, 179.0f)), aspect, near, far);
}

Mat4 View::Orthographic(Vec2 halfSize, float near, float far)
{
    return glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, near, far);
}

Ray View::RayThrough(Vec2 point) const
{
    const Vec4 onNearPlane = glm::inverse(m_projection) * Vec4(point, -1, 1);
    const Vec3 offset = m_rotation * (Vec3(onNearPlane) / onNearPlane.w);
    return {m_position + offset, m_eye.w == 0 ? Forward() : Normalized(offset)};
}

Rect View::Cover(const Bounds& bounds) const
{
    Rect cover{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4));
        const Vec4 clip = m_worldToClip * Vec4(corner, 1);
        if (clip.w <= 0)
            return {Vec2(-1), Vec2(1)};
        cover = {glm::min(cover.min, Vec2(clip) / clip.w), glm::max(cover.max, Vec2(clip) / clip.w)};
    }
    return cover;
}

bool View::Sees(const Bounds& bounds, Vec3 sweep) const
{
    if (bounds.IsEmpty())
        return false;
    const Vec3 center = bounds.Center();
    const Vec3 halfSize = bounds.max - center;
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        const Vec3 inwards = plane;
        return Dot(inwards, center) + plane.w + Dot(glm::abs(inwards), halfSize) +
                   std::max(Dot(inwards, sweep), 0.0f) >=
               0;
    });
}

}  // namespace Quillo
