#include "engine/render/shadow_view.h"

#include "engine/render/environment.h"

namespace Quillo {
namespace {

constexpr float kHalfDepth = 120;
constexpr float kMargin = 1.05f;  // The shader fades shadows out along the map's border.
constexpr float kSizesPerDoubling = 6;

/// The part of the camera's view in which shadows are seen, in the sun's axes.
Bounds ShadedSpace(const View& camera, const Environment& environment, Quat toSunAxes)
{
    // A camera that sees the horizon would spread the map too thin.
    const float reach = 30 + 2 * std::abs(camera.Position().y);
    Bounds space;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Ray ray = camera.RayThrough(corner);
        const float descent = std::max(-ray.direction.y, 1e-4f);
        for (const float height : {environment.shadowCeiling, environment.shadowFloor})
            space.Grow(toSunAxes * ray.At(std::clamp((ray.origin.y - height) / descent, 0.0f, reach)));
    }
    return space;
}

/// Sizes come in steps, so that a camera that bobs or tilts a little keeps the same texels.
Vec2 RoundedUp(Vec2 size)
{
    return glm::exp2(glm::ceil(glm::log2(glm::max(size, Vec2(1))) * kSizesPerDoubling) / kSizesPerDoubling);
}

}  // namespace

ShadowView::ShadowView(const View& camera, const Environment& environment)
    : m_camera(camera), m_floor(environment.shadowFloor)
{
    const Vec3 sunRay = -Normalized(environment.lighting.toSun);
    m_driftPerHeight = sunRay / std::max(-sunRay.y, 0.1f);

    const Quat rotation = LookRotation(sunRay, kForward);
    const Bounds space = ShadedSpace(camera, environment, Inverse(rotation));
    const Vec2 size = RoundedUp(Vec2(space.Size()) * kMargin);
    const Vec2 texel = size / Vec2(kMapSize);
    const Vec3 center(glm::round(Vec2(space.Center()) / texel) * texel, std::round(space.Center().z));

    m_fromSun = View(rotation * center, rotation, View::Orthographic(size * 0.5f, -kHalfDepth, kHalfDepth));
    m_texelSize = std::max(texel.x, texel.y);
}

bool ShadowView::Catches(const Bounds& caster) const
{
    return m_camera.Sees(caster, m_driftPerHeight * std::max(caster.max.y - m_floor, 0.0f)) && m_fromSun.Sees(caster);
}

}  // namespace Quillo
