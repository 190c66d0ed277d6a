#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Quillo {

/// The other three play through Master.
enum class AudioGroup { Master, Music, Sfx, UI };

/// The level of each group, in decibels, under the names "MasterVolume", "MusicVolume", "SfxVolume" and "UIVolume".
class AudioMixer {
public:
    static constexpr float kSilence = -80;
    static constexpr float kLoudest = 20;

    /// Clamped to kSilence..kLoudest. An unknown name changes nothing.
    void SetLevel(std::string_view parameter, float decibels);
    std::optional<float> Level(std::string_view parameter) const;

    /// What a source of that group is multiplied by, Master included.
    float Gain(AudioGroup group) const;

private:
    std::array<float, 4> m_levels{};
};

}  // namespace Quillo
