#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace Quillo {

Material SpriteRenderer::Recolorable()
{
    Material material{.shader = "sprite", .blend = Blend::Alpha, .isTwoSided = true};
    material.Set("_HueShift", 0);
    material.Set("_Saturation", 1);
    material.Set("_Value", 1);
    material.Set("_GrayscaleAmount", 0);
    material.Set("_Tint", kWhite);
    return material;
}

Vec2 SpriteRenderer::FittedSize() const
{
    const Vec2 natural = m_sprite.size;
    return natural.x > 0 && natural.y > 0 ? natural * std::min(m_size.x / natural.x, m_size.y / natural.y) : m_size;
}

void SpriteRenderer::Submit(DrawList& list)
{
    if (!m_sprite || m_material.color.a <= 0)
        return;

    const Transform& transform = GetTransform();
    const Quat rotation = m_facesCamera ? list.GetView().Rotation() : transform.Rotation();
    const Vec2 halfSize = FittedSize() * Vec2(transform.WorldScale()) * 0.5f;
    const Vec3 center = transform.Position();
    const Vec3 right = rotation * kRight * halfSize.x;
    const Vec3 up = rotation * kUp * halfSize.y;
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    const Bounds bounds{center - reach, center + reach};
    if (!list.GetView().Sees(bounds))
        return;

    m_material.texture = m_sprite.texture;
    AddQuad(list.Sketch(m_material, bounds), center, right, up, kWhite, m_sprite.uv);
}

}  // namespace Quillo
