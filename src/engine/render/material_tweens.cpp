/*
 * Builds tweens that write into renderers' materials and blend weights. Most of the
 * single-renderer tweens give Property a getter and a setter that reach into the renderer through
 * its pointer, while Flash needs only a setter. Fade instead gathers a whole subtree of renderers
 * once, and its setter carries that list along.
 */
#include "engine/render/material_tweens.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

#include <optional>

namespace Quillo::Tweens {
namespace {

// The member pointer picks what is tweened, and T must come out the same from the field and from
// the goal: &Material::greyness with a float goal gives a float tween.
template <class T>
Tween MaterialField(MeshRenderer* target, T Material::* field, T to, float duration)
{
    return Property<T>(
        target, [=] { return target->m_material.*field; }, [=](T value) { target->m_material.*field = value; }, to,
        duration);
}

// BlendWeight reads through this as well as writing, so a mere read can lengthen the list. The
// reference holds only until the list grows again.
float& WeightOf(MeshRenderer& renderer, size_t shape)
{
    // With two weights and shape 4 the list grows to five, and the three new weights are 0.
    if (shape >= renderer.m_blendWeights.size())
        renderer.m_blendWeights.resize(shape + 1);
    return renderer.m_blendWeights[shape];
}

/// Held by handle: a renderer may be taken off before the tween ends.
struct RenderersBelow {
    explicit RenderersBelow(const Object& target)
    {
        // The list is taken once, so a renderer added below the target later is not faded.
        // Inactive ones are listed so that they keep step if they are switched on midway.
        for (MeshRenderer* mesh : target.FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
            meshes.emplace_back(mesh);
        for (SpriteRenderer* sprite : target.FindAllInChildren<SpriteRenderer>(Search::IncludeInactive))
            sprites.emplace_back(sprite);
    }

    // The first mesh decides, and sprites count only when there are no meshes. It does not test
    // the handle, so it belongs right after the gathering, as in Fade.
    std::optional<float> Alpha() const
    {
        if (!meshes.empty())
            return meshes.front()->m_material.color.a;
        if (!sprites.empty())
            return sprites.front()->m_material.color.a;
        return std::nullopt;
    }

    void SetAlpha(float alpha) const
    {
        for (const Handle<MeshRenderer>& mesh : meshes)
            if (mesh)
                mesh->m_material.color.a = alpha;
        for (const Handle<SpriteRenderer>& sprite : sprites)
            if (sprite)
                sprite->m_material.color.a = alpha;
    }

    std::vector<Handle<MeshRenderer>> meshes;
    std::vector<Handle<SpriteRenderer>> sprites;
};

}  // namespace

Tween MaterialColor(MeshRenderer* target, Color to, float duration)
{
    return MaterialField(target, &Material::color, to, duration);
}

Tween MaterialValue(MeshRenderer* target, const std::string& name, float to, float duration)
{
    // The lambdas keep their own copies of the name, so the caller's string may go once this
    // returns.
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
    // The start is a fixed 1, not the present value, so a flash during another begins again at
    // full strength.
    return Value(target, 1, 0, duration, [=](float value) { target->m_material.flash = value; });
}

Tween BlendWeight(MeshRenderer* target, size_t shape, float to, float duration)
{
    return Property<float>(
        target, [=] { return WeightOf(*target, shape); }, [=](float value) { WeightOf(*target, shape) = value; }, to,
        duration);
}

Tween Fade(Object* target, float alpha, float duration)
{
    if (!target)
        return {};
    RenderersBelow renderers(*target);
    // All the renderers share one value: with alphas of 1 and 0.4 and a goal of 0, both go down
    // from 1. Without renderers the start equals the goal. This must be read before the list is
    // moved into the lambda.
    const float from = renderers.Alpha().value_or(alpha);
    return Value(target, from, alpha, duration,
                 [renderers = std::move(renderers)](float value) { renderers.SetAlpha(value); });
}

}  // namespace Quillo::Tweens
