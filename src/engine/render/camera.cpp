/*
 * Keeps a list of the enabled cameras and converts between the world and canvas pixels. Each query
 * builds the view afresh from the object's transform, the lens fields and the screen's size, so
 * changes to them take effect at once.
 */
#include "engine/render/camera.h"

#include "engine/base/class_wide.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

ClassWide<std::vector<Camera*>> liveCameras;

}  // namespace

Camera* Camera::Main() { return liveCameras->empty() ? nullptr : liveCameras->back(); }

// Enabling a camera again puts it at the back, which makes it the main one.
void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*liveCameras, this); }

Rect Camera::ScreenArea() const
{
    const Vec2 corner = m_viewport.min * Screen::Size();
    // At least one pixel each way, so that Aspect and ScreenToRay do not divide by zero.
    return {corner, corner + glm::max(m_viewport.Size() * Screen::Size(), Vec2(1))};
}

float Camera::Aspect() const
{
    const Vec2 size = ScreenArea().Size();
    return size.x / size.y;
}

Mat4 Camera::Projection() const
{
    // Half extents: an aspect of 2 and a size of 5 give 10 by 5.
    return m_isOrthographic ? View::Orthographic(Vec2(Aspect(), 1) * m_orthographicSize, m_near, m_far)
                            : View::Perspective(m_fieldOfView, Aspect(), m_near, m_far);
}

View Camera::GetView() const { return {GetTransform().Position(), GetTransform().Rotation(), Projection()}; }

Mat4 Camera::ViewProjection() const { return GetView().WorldToClip(); }

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    constexpr float kLeastDepth = 1e-4f;
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    const Vec4 clip = Projection() * Vec4(local, 1);
    // Keeps w away from zero but preserves its sign, so a point level with the lens still gives
    // finite pixels.
    const float divisor = std::copysign(std::max(std::abs(clip.w), kLeastDepth), clip.w);
    const Rect area = ScreenArea();
    return {area.Center() + Vec2(clip) / divisor * area.Size() * 0.5f, local.z};
}

Ray Camera::ScreenToRay(Vec2 point) const
{
    const Rect area = ScreenArea();
    // Undoes the pixel mapping of WorldToScreen: the area's edges become -1 and 1, its center 0.
    return GetView().RayThrough((point - area.Center()) / area.Size() * 2.0f);
}

std::optional<Rect> Camera::CoverOf(const Transform& figure) const
{
    return CoverOf(ModelledBounds(figure).Transformed(figure.LocalToWorld()));
}

std::optional<Rect> Camera::CoverOf(const Bounds& bounds) const
{
    if (bounds.IsEmpty())
        return std::nullopt;
    const View view = GetView();
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose min or max on each axis, so 5 is max x, min y, max z. One corner at
        // or before the near plane is enough to give no answer.
        if (view.DepthOf(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4))) <= m_near)
            return std::nullopt;
    }
    const Rect cover = view.Cover(bounds);
    const Rect area = ScreenArea();
    const auto toPixels = [&](Vec2 point) { return area.Center() + point * area.Size() * 0.5f; };
    return Rect{toPixels(cover.min), toPixels(cover.max)};
}

bool Camera::Sees(const Bounds& bounds) const { return GetView().Sees(bounds); }

}  // namespace Quillo
