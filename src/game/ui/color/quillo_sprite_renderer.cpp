/*
 * Passes hue, saturation, value, grey amount and tint to the material of the sprite renderer on
 * the same object. The setters change a field and the material together, while assigning a field
 * directly reaches the material only with the next UpdatePropertyBlock. QuilloSpriteGroup
 * therefore does both for each sprite in its list.
 */
#include "game/ui/color/quillo_sprite_renderer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Quillo {
namespace {

constexpr char kHueShift[] = "_HueShift";
constexpr char kSaturation[] = "_Saturation";
constexpr char kValue[] = "_Value";
constexpr char kGrayscaleAmount[] = "_GrayscaleAmount";
constexpr char kTint[] = "_Tint";

}  // namespace

// Looks the renderer up on first use and again if the handle becomes empty. The object must have a
// SpriteRenderer, since the result is dereferenced without a check.
SpriteRenderer& QuilloSpriteRenderer::GetRenderer()
{
    if (!m_renderer)
        m_renderer = GetObject().Get<SpriteRenderer>();
    return *m_renderer;
}

template <class T>
void QuilloSpriteRenderer::Write(const std::string& property, T to)
{
    // Taken by reference, because a copy would lose the write.
    if (Material& material = GetRenderer().m_material; material.values.Contains(property))
        material.Set(property, to);
}

void QuilloSpriteRenderer::UpdatePropertyBlock(float hue, float sat, float val, float grayAmount, Color tint)
{
    Write(kHueShift, hue);
    Write(kSaturation, sat);
    Write(kValue, val);
    Write(kGrayscaleAmount, grayAmount);
    Write(kTint, tint);
}

void QuilloSpriteRenderer::SetHueShift(float hue) { Write(kHueShift, hueShift = hue); }

void QuilloSpriteRenderer::SetSaturation(float sat) { Write(kSaturation, saturation = sat); }

void QuilloSpriteRenderer::SetValue(float val) { Write(kValue, value = val); }

void QuilloSpriteRenderer::SetGrayScale(float amount) { Write(kGrayscaleAmount, grayscale = amount); }

void QuilloSpriteGroup::FindAllSprites()
{
    // A sprite that is inactive now stays out of the list and keeps its own look until a later
    // search finds it active.
    const std::vector<QuilloSpriteRenderer*> found = GetObject().FindAllInChildren<QuilloSpriteRenderer>();
    m_quilloSprites.assign(found.begin(), found.end());
}

void QuilloSpriteGroup::UpdateAspect()
{
    EraseDead(m_quilloSprites);
    for (QuilloSpriteRenderer* sprite : m_quilloSprites) {
        sprite->color = color;
        sprite->hueShift = hueShift;
        sprite->saturation = saturation;
        sprite->value = value;
        sprite->grayscale = grayscale;
        sprite->UpdatePropertyBlock(hueShift, saturation, value, grayscale, color);
    }
}

}  // namespace Quillo
