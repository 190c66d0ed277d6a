/*
 * Recolours particle effects and spawns them from clip events. ShiftHue takes the hue of one
 * colour and carries each effect's colours through HSV and back with that hue put in. The trigger
 * goes from event to parsed index to entry, and a bad argument or incomplete entry ends the path
 * silently.
 */
#include "game/presentation/effects/particle_helpers.h"

#include "engine/animation/animator.h"
#include "engine/base/containers.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/core/helpers/parse_number.h"

namespace Quillo {
namespace {

struct Hsv {
    float hue = 0;  ///< 0..1 round the wheel.
    float saturation = 0;
    float value = 0;
};

Hsv ToHsv(Color color)
{
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    Hsv hsv{.saturation = high > 0 ? range / high : 0, .value = high};
    // A grey has no hue and keeps 0, which is red, so shifting to white or grey turns coloured
    // effects red.
    if (range <= 0)
        return hsv;
    float sector = 0;
    // The maximum is a copy of one channel, so exact comparison works. Adding 6 keeps the sector
    // from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5, a hue of about 0.92.
    if (high == color.r)
        sector = std::fmod((color.g - color.b) / range + 6, 6.0f);
    else if (high == color.g)
        sector = (color.b - color.r) / range + 2;
    else
        sector = (color.r - color.g) / range + 4;
    hsv.hue = sector / 6;
    return hsv;
}

Color FromHsv(Hsv hsv, float alpha)
{
    // For hue 1/12 at full saturation and value, k is 5.5, 3.5 and 1.5 for red, green and blue,
    // which gives (1, 0.5, 0).
    const auto channel = [&](float shift) {
        const float k = std::fmod(shift + hsv.hue * 6, 6.0f);
        return hsv.value - hsv.value * hsv.saturation * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), alpha};
}

/// That colour's hue, with the saturation, value and alpha of `own`.
Color WithHueOf(float hue, Color own)
{
    Hsv hsv = ToHsv(own);
    hsv.hue = hue;
    return FromHsv(hsv, own.a);
}

}  // namespace

void FXColorChanger::Play(int index) const
{
    if (const Handle<ParticleEmitter>* effect = TryAt(m_fxList, index); effect && *effect)
        (*effect)->Play();
}

void FXColorChanger::ChangeColor(Color color) const
{
    for (ParticleEmitter* effect : m_fxList) {
        // Only the base colour changes here; the stops of the colour over life stay as they are,
        // unlike in ShiftHue.
        if (effect)
            effect->m_style.color = color.WithAlpha(effect->m_style.color.a);
    }
}

void FXColorChanger::ShiftHue(Color color) const
{
    const float hue = ToHsv(color).hue;
    for (ParticleEmitter* effect : m_fxList) {
        if (!effect)
            continue;
        effect->m_style.color = WithHueOf(hue, effect->m_style.color);
        for (Gradient::Stop& stop : effect->m_style.colorOverLife.stops)
            stop.color = WithHueOf(hue, stop.color);
    }
}

void SpawnParticlesAnimationTrigger::OnCreate()
{
    if (m_animator)
        m_animator->OnClipEvent("PlayParticles").Add(this, &SpawnParticlesAnimationTrigger::OnEvent);
}

void SpawnParticlesAnimationTrigger::OnEvent(const std::string& argument)
{
    if (const std::optional<int> index = ParseNumber<int>(argument))
        PlayParticles(*index);
}

void SpawnParticlesAnimationTrigger::PlayParticles(int index) const
{
    const ParticleSystemInfo* entry = TryAt(m_particles, index);
    if (!entry || !entry->particlesPrefab || !entry->positionTransform)
        return;
    const Transform& place = *entry->positionTransform;
    // The place is read once: without a parent the effect does not follow it afterwards.
    entry->particlesPrefab.Instantiate(nullptr, place.Position(), place.Rotation());
}

}  // namespace Quillo
