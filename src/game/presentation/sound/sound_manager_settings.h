#pragma once

#include <string>

namespace Quillo {

/// The player's choices of volume, as "sound.settings" holds them. A volume is a factor; a muted volume is the level
/// in decibels that the track had when it was muted.
struct SoundManagerSettings {
    static constexpr float _minimalVolume = 0.0001f;
    static constexpr float _maxVolume = 10;
    static constexpr float _defaultVolume = 1;

    bool OverrideMixerSettings = true;  ///< When false, loading and applying do nothing.

    std::string MasterVolumeParameter = "MasterVolume";
    std::string MusicVolumeParameter = "MusicVolume";
    std::string SfxVolumeParameter = "SfxVolume";
    std::string UIVolumeParameter = "UIVolume";

    float MasterVolume = _defaultVolume;
    bool MasterOn = true;
    float MutedMasterVolume = 0;

    float MusicVolume = _defaultVolume;
    bool MusicOn = true;
    float MutedMusicVolume = 0;

    float SfxVolume = _defaultVolume;
    bool SfxOn = true;
    float MutedSfxVolume = 0;

    float UIVolume = _defaultVolume;
    bool UIOn = true;
    float MutedUIVolume = 0;

    bool AutoLoad = true;   ///< When the sound manager starts.
    bool AutoSave = false;  ///< After every change.

    bool operator==(const SoundManagerSettings&) const = default;
};

}  // namespace Quillo
