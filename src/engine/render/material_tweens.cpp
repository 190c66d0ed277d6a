#include "engine/render/material_tweens.h"

#include "engine/render/mesh_renderer.h"

namespace Quillo::Tweens {
namespace {

template <class T>
Tween MaterialField(MeshRenderer* target, T Material::* field, T to, float duration)
{
    return Property<T>(
        target, [=] { return target->m_material.*field; }, [=](T value) { target->m_material.*field = value; }, to,
        duration);
}

float& WeightOf(MeshRenderer& renderer, size_t shape)
{
    if (shape >= renderer.m_blendWeights.size())
        renderer.m_blendWeights.resize(shape + 1);
    return renderer.m_blendWeights[shape];
}

}  // namespace

Tween MaterialColor(MeshRenderer* target, Color to, float duration)
{
    return MaterialField(target, &Material::color, to, duration);
}

Tween MaterialValue(MeshRenderer* target, const std::string& name, float to, float duration)
{
    return Property<float>(
        target, [=] { return target->m_material.GetFloat(name); },
        [=](float value) { target->m_material.Set(name, value); }, to, duration);
}

Tween MaterialValue(MeshRenderer* target, const std::string& name, Color to, float duration)
{
    return Property<Color>(
        target, [=] { return target->m_material.GetColor(name); },
        [=](Color value) { target->m_material.Set(name, value); }, to, duration);
}

Tween Greyness(MeshRenderer* target, float to, float duration)
{
    return MaterialField(target, &Material::greyness, to, duration);
}

Tween Flash(MeshRenderer* target, float duration)
{
    return Value(target, 1, 0, duration, [=](float value) { target->m_material.flash = value; });
}

Tween BlendWeight(MeshRenderer* target, size_t shape, float to, float duration)
{
    return Property<float>(
        target, [=] { return WeightOf(*target, shape); }, [=](float value) { WeightOf(*target, shape) = value; }, to,
        duration);
}

}  // namespace Quillo::Tweens
