/*
 * Stores a level in decibels for each group and turns it into a linear factor on request.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Quillo {
namespace {

// In the order of AudioGroup, since one index serves both.
constexpr std::array<std::string_view, 4> kParameters{"MasterVolume", "MusicVolume", "SfxVolume", "UIVolume"};

// An unknown name gives the array's size, which callers test for.
size_t IndexOf(std::string_view parameter) { return std::ranges::find(kParameters, parameter) - kParameters.begin(); }

// 20 dB multiplies by 10 and -20 dB by 0.1; the floor gives exactly 0.
float GainOf(float decibels) { return decibels <= AudioMixer::kSilence ? 0 : std::pow(10.0f, decibels / 20); }

}  // namespace

void AudioMixer::SetLevel(std::string_view parameter, float decibels)
{
    if (const size_t index = IndexOf(parameter); index < m_levels.size())
        m_levels[index] = decibels > kSilence ? std::min(decibels, kLoudest) : kSilence;
}

std::optional<float> AudioMixer::Level(std::string_view parameter) const
{
    const size_t index = IndexOf(parameter);
    return index < m_levels.size() ? std::optional(m_levels[index]) : std::nullopt;
}

float AudioMixer::Gain(AudioGroup group) const
{
    // Master is applied once, not squared for its own group.
    const float master = GainOf(m_levels[size_t(AudioGroup::Master)]);
    return group == AudioGroup::Master ? master : master * GainOf(m_levels[size_t(group)]);
}

}  // namespace Quillo
